/*
 * Checks how a compound's name is put together in four languages, and that an index built from two
 * ion lists reads such names back to the ions' positions. The language sets the order of the ions,
 * the joining word and the letter case; a locale code picks the language. Literals with accents
 * pass through cp() first, because the naming code works on single-byte text. The longest names
 * and the removal of accents are checked too.
 */
#include "chem/naming.h"

#include <gtest/gtest.h>

#include <string>

#include "chem/compounds.h"
#include "chem/formula.h"
#include "data/codepage.h"
#include "data/tests/ionlist.h"

namespace {

// The tests are written in UTF-8; the lists hold Windows-1252.
std::string cp(const char* utf8) {
  // value() is taken without a check first, so the tables have to keep to characters that
  // Windows-1252 holds.
  return utf8tocp1252(utf8).value();
}

struct TNamed {
  const char* cation;
  const char* anion;
  const char* name;
};

// Runs one language's table. X, Y and the charge of 1 are the same in each row, so only the ions'
// names and the language can change the result.
void expectnames(TNameLanguage language, std::initializer_list<TNamed> table) {
  for (const TNamed& n : table) {
    // Adds the expected name to a failure, which would otherwise show only the line below for any
    // row.
    SCOPED_TRACE(n.name);
    EXPECT_EQ(compoundname(Tion(cp(n.cation), "X", 1), Tion(cp(n.anion), "Y", 1), language),
              cp(n.name));
  }
}

// The joining word stays "de" before a vowel as well, as in "óxido de aluminio"; Spanish has no
// elision here.
TEST(Naming, SpanishPutsTheAnionFirstWithDe) {
  expectnames(TNameLanguage::spanish, {
                                          {"sodio", "cloruro", "cloruro de sodio"},
                                          {"hierro(III)", "sulfato", "sulfato de hierro(III)"},
                                          {"aluminio", "óxido", "óxido de aluminio"},
                                          {"amonio", "nitrato", "nitrato de amonio"},
                                          {"cobre(II)", "hidróxido", "hidróxido de cobre(II)"},
                                          {"calcio", "carbonato", "carbonato de calcio"},
                                          {"potasio", "permanganato", "permanganato de potasio"},
                                          {"plomo(IV)", "óxido", "óxido de plomo(IV)"},
                                          {"hidrógeno", "cloruro", "cloruro de hidrógeno"},
                                          {"estaño(II)", "fluoruro", "fluoruro de estaño(II)"},
                                      });
}

// The choice rests on the cation's first letter alone: vowels, h and y take d', the other letters
// "de". É has to count as a vowel in both cases, and in Windows-1252 it is a single byte above
// 127.
TEST(Naming, FrenchElidesDeBeforeAVowelOrAMuteH) {
  expectnames(TNameLanguage::french, {
                                         {"sodium", "chlorure", "chlorure de sodium"},
                                         {"aluminium", "oxyde", "oxyde d'aluminium"},
                                         {"fer(III)", "sulfate", "sulfate de fer(III)"},
                                         {"étain(II)", "chlorure", "chlorure d'étain(II)"},
                                         {"Étain(IV)", "oxyde", "oxyde d'Étain(IV)"},
                                         {"hydrogène", "chlorure", "chlorure d'hydrogène"},
                                         {"ammonium", "nitrate", "nitrate d'ammonium"},
                                         {"argent", "nitrate", "nitrate d'argent"},
                                         {"or(III)", "chlorure", "chlorure d'or(III)"},
                                         {"uranium", "oxyde", "oxyde d'uranium"},
                                         {"yttrium", "oxyde", "oxyde d'yttrium"},
                                         {"cuivre(II)", "hydroxyde", "hydroxyde de cuivre(II)"},
                                         {"calcium", "carbonate", "carbonate de calcium"},
                                     });
}

// The cation is kept as stored and the anion's first letter is made small: "Natrium" and "Chlorid"
// join directly, while "Eisen(III)" ends in a numeral and takes a hyphen before "sulfat". The
// small letter has to work for Ä too, which lies outside ASCII.
TEST(Naming, GermanIsOneWordWithAHyphenAfterTheNumeral) {
  expectnames(TNameLanguage::german,
              {
                  {"Natrium", "Chlorid", "Natriumchlorid"},
                  {"Eisen(III)", "Sulfat", "Eisen(III)-sulfat"},
                  {"Kupfer(II)", "Oxid", "Kupfer(II)-oxid"},
                  {"Blei(IV)", "Oxid", "Blei(IV)-oxid"},
                  {"Quecksilber(I)", "Chlorid", "Quecksilber(I)-chlorid"},
                  {"Zinn(II)", "Fluorid", "Zinn(II)-fluorid"},
                  {"Ammonium", "Nitrat", "Ammoniumnitrat"},
                  {"Calcium", "Carbonat", "Calciumcarbonat"},
                  {"Aluminium", "Hydroxid", "Aluminiumhydroxid"},
                  {"Kalium", "Permanganat", "Kaliumpermanganat"},
                  // Only the anion's first letter goes small: its own numeral stays.
                  {"Kalium", "Hexacyanoferrat(III)", "Kaliumhexacyanoferrat(III)"},
                  {"Natrium", "Äthanolat", "Natriumäthanolat"},
              });
}

// Neither ion's case is touched, so "sulphate" stays small and "Chloride" keeps its capital.
TEST(Naming, EnglishIsTheCationABlankAndTheAnionAsStored) {
  expectnames(TNameLanguage::english, {{"Sodium", "Chloride", "Sodium Chloride"},
                                       {"Iron(III)", "sulphate", "Iron(III) sulphate"}});
  // Leaving the language out means English.
  EXPECT_EQ(compoundname(Tion("Sodium", "Na", 1), Tion("Chloride", "Cl", 1)), "Sodium Chloride");
}

// The language is the part before a country or an encoding, so "fr_CA.UTF-8" is French. A match on
// the first two letters would not do, as "esperanto" begins with "es" and must give English. An
// empty code and a language without its own rule give English too.
TEST(Naming, TheListsCodeChoosesTheRule) {
  const struct {
    const char* code;
    TNameLanguage language;
  } table[] = {
      {"", TNameLanguage::english},       {"en", TNameLanguage::english},
      {"en_GB", TNameLanguage::english},  {"es", TNameLanguage::spanish},
      {"es_MX", TNameLanguage::spanish},  {"fr", TNameLanguage::french},
      {"fr_CA.UTF-8", TNameLanguage::french}, {"de", TNameLanguage::german},
      {"it", TNameLanguage::english},     {"esperanto", TNameLanguage::english},
  };
  for (const auto& row : table) EXPECT_EQ(namelanguage(row.code), row.language) << row.code;
}

TEST(Naming, TheLongestNameOfAnyLanguageFits) {
  // The cation starts with a vowel, so French elides and reaches 20 + 3 + 20 = 43 characters.
  const Tion cation("Aaaaaaaaaaaaaaaaaaaa", "Na", 1), anion("Bbbbbbbbbbbbbbbbbbbb", "Cl", 1);
  for (TNameLanguage language : {TNameLanguage::english, TNameLanguage::spanish,
                                 TNameLanguage::french, TNameLanguage::german})
    EXPECT_LE(compoundname(cation, anion, language).size(), maxlanguagename);
  // Spanish sets the limit: 20 characters, the four of " de " and 20 more make 44, so the constant
  // is exact and not just large enough.
  EXPECT_EQ(compoundname(Tion("Bbbbbbbbbbbbbbbbbbbb", "Na", 1), anion, TNameLanguage::spanish).size(),
            maxlanguagename);
}

TEST(Naming, AccentsAreLeftOutForTheSpellingTolerance) {
  EXPECT_EQ(withoutaccents(cp("óxido de aluminio")), "oxido de aluminio");
  EXPECT_EQ(withoutaccents(cp("chlorure d'étain(ii)")), "chlorure d'etain(ii)");
  // Some letters turn into two, so the result can be longer than the text given: 14 characters
  // become 16 here through ß and œ.
  EXPECT_EQ(withoutaccents(cp("estaño äöü ß œ")), "estano aou ss oe");
}

// The index reads each language's names back to their pairs, so keys and the judge find
// the compound a question names.
TEST(Naming, TheIndexFindsAPairByItsNameInEachLanguage) {
  // The name column differs in case from the stored ions in most rows, É included, because the
  // lookup has to ignore case.
  const struct {
    TNameLanguage language;
    const char* cation;
    const char* anion;
    const char* name;
  } table[] = {
      {TNameLanguage::spanish, "hierro(III)", "sulfato", "Sulfato de Hierro(III)"},
      {TNameLanguage::french, "aluminium", "oxyde", "oxyde d'aluminium"},
      {TNameLanguage::french, "étain(II)", "chlorure", "CHLORURE D'ÉTAIN(II)"},
      {TNameLanguage::german, "Eisen(III)", "Sulfat", "eisen(iii)-sulfat"},
      {TNameLanguage::german, "Natrium", "Chlorid", "Natriumchlorid"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    // Another ion sits at position 0 of both lists, so the pair {1, 1} can only come from a real
    // match. Symbols and charges are the same in each row, whatever the name says.
    PCollection cations = listof({{"Kalium", "K", 1}, {cp(row.cation), "Fe", 3}});
    PCollection anions = listof({{"Nitrat", "NO3", 1}, {cp(row.anion), "SO4", 2}});
    const TCompoundIndex index(*cations, *anions, row.language);
    EXPECT_EQ(index.withname(cp(row.name)), (std::vector<TPair>{{1, 1}}));
    // The lookup by formula gives the name as compoundname builds it from the stored ions, not as
    // the row spells it. Charges 3 and 2 make Fe2(SO4)3, and no other pair of these lists has that
    // formula.
    EXPECT_EQ(index.namesof("Fe2(SO4)3"),
              std::vector<std::string>{compoundname(*cations->at<Tion>(1), *anions->at<Tion>(1),
                                                    row.language)});
  }
  // A French name with the wrong elision is no compound of the lists.
  PCollection cations = listof({{"aluminium", "Al", 3}});
  PCollection anions = listof({{"oxyde", "O", 2}});
  // From these two ions the French index builds "oxyde d'aluminium" and the English one "aluminium
  // oxyde", so each query below misses the name by its form alone.
  EXPECT_TRUE(TCompoundIndex(*cations, *anions, TNameLanguage::french)
                  .withname("oxyde de aluminium")
                  .empty());
  // An English index does not read another language's order.
  EXPECT_TRUE(TCompoundIndex(*cations, *anions).withname("oxyde d'aluminium").empty());
}

}  // namespace
