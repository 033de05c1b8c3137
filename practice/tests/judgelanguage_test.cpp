// The judge on lists of another language: its names read and hinted by that language's
// rule, accents tolerated as a spelling fault, and English-only knowledge left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/codepage.h"
#include "data/tests/ionlist.h"
#include "practice/judge.h"
#include "practice/tests/judgecases.h"

namespace {

// The cases are written in UTF-8; the lists, answers and hints are Windows-1252.
std::string cp(const char* utf8) {
  // value() throws when the text has no Windows-1252 form, so a mistyped ion stops its test.
  // judgetext, used for the tables, passes such text on unchanged instead.
  return utf8tocp1252(utf8).value();
}

// Names are converted to Windows-1252 before they enter the list. Symbols go in as written, so
// they must be plain ASCII.
PCollection list(std::initializer_list<std::tuple<const char*, const char*, int16_t>> ions) {
  auto out = std::make_unique<TCollection>(10, 5);
  // ADD_FAILURE marks the test failed and goes on. The fatal FAIL() cannot be used here because it
  // returns without a value, and this function returns the list.
  for (const auto& [n, s, c] : ions)
    if (!out->Insert(std::make_unique<Tion>(cp(n), s, c))) ADD_FAILURE() << "list full";
  return out;
}

// A Spanish name is the anion, "de", then the cation. Capitals and extra blanks are forgiven as in
// English.
TEST(JudgeSpanish, NamesByTheSpanishRule) {
  const PCollection cations = list({{"sodio", "Na", 1},
                                    {"potasio", "K", 1},
                                    {"aluminio", "Al", 3},
                                    {"hierro(II)", "Fe", 2},
                                    {"hierro(III)", "Fe", 3}});
  // The anions leave out sulfito on purpose: the last case needs an ion the lists do not hold.
  const PCollection anions =
      list({{"cloruro", "Cl", 1}, {"óxido", "O", 2}, {"sulfato", "SO4", 2}});
  const TJudge judge(*cations, *anions, TNameLanguage::spanish);
  // The narrowest reason is expected. "oxido" lacks just its accent and gets the accent hint,
  // while "oxdo" also lacks a letter and gets the spelling hint. "cloruro sodio" has the right
  // order and lacks only "de", but "sodio cloruro" is an order fault, with or without "de". In
  // Fe2(SO4)3 three sulfato make 6-, so each of the two hierro is 3+. An ion's name gets a capital
  // only where it starts the sentence.
  expectcases(
      judge,
      {
          {name, "NaCl", "cloruro de sodio", THint::none, ""},
          {name, "NaCl", "Cloruro  de Sodio", THint::none, ""},
          {name, "Al2O3", "óxido de aluminio", THint::none, ""},
          {formula, "sulfato de hierro(III)", "Fe2(SO4)3", THint::none, ""},
          {name, "Na2O", "oxido de sodio", THint::spelling, "Check the accents: it is óxido de sodio."},
          {name, "Na2O", "oxdo de sodio", THint::spelling, "Check the spelling: it is óxido de sodio."},
          {name, "NaCl", "sodio cloruro", THint::order,
           "Name the anion first, then the cation: cloruro de sodio."},
          {name, "NaCl", "sodio de cloruro", THint::order,
           "Name the anion first, then the cation: cloruro de sodio."},
          {name, "NaCl", "cloruro sodio", THint::spelling,
           "Join the anion and the cation with de: cloruro de sodio."},
          {name, "Fe2(SO4)3", "sulfato de hierro", THint::roman,
           "Hierro can have more than one charge: with sulfato (2-) it is 3+ here, so "
           "hierro(III)."},
          {name, "Fe2(SO4)3", "sulfato de hierro(II)", THint::roman,
           "The Roman numeral is the charge: with sulfato (2-), hierro is 3+ here, so hierro(III)."},
          {name, "KCl", "cloruro de sodio", THint::ion,
           "Sodio is Na; the formula has K, which is potasio."},
          // -ito for -ato of an oxoanion the lists do not hold.
          {name, "Na2SO4", "sulfito de sodio", THint::ion,
           "Sulfito is SO3; the ion here is sulfato, SO4."},
      });
}

TEST(JudgeFrench, NamesByTheFrenchRuleWithItsElision) {
  // The first letters are what the elision is tested on: a consonant in sodium and fer, a plain
  // vowel in aluminium, an accented one in étain and a mute h in hydrogène.
  const PCollection cations = list({{"sodium", "Na", 1},
                                    {"aluminium", "Al", 3},
                                    {"étain(II)", "Sn", 2},
                                    {"hydrogène", "H", 1},
                                    {"fer(II)", "Fe", 2},
                                    {"fer(III)", "Fe", 3}});
  const PCollection anions =
      list({{"chlorure", "Cl", 1}, {"oxyde", "O", 2}, {"sulfate", "SO4", 2}});
  const TJudge judge(*cations, *anions, TNameLanguage::french);
  // The straight and the curly apostrophe both count, and so does a blank after one. The elision
  // is checked both ways: "de aluminium" lacks it and "d'sodium" has it wrongly. In "d'etain(II)"
  // the elision is right even without the accent, so only the accent is reported.
  expectcases(
      judge,
      {
          {name, "Al2O3", "oxyde d'aluminium", THint::none, ""},
          {name, "Al2O3", "oxyde d’aluminium", THint::none, ""},
          {name, "Al2O3", "Oxyde d' Aluminium", THint::none, ""},
          {formula, "chlorure d'étain(II)", "SnCl2", THint::none, ""},
          {name, "Al2O3", "oxyde de aluminium", THint::spelling,
           "Before a vowel or a mute h, de becomes d': oxyde d'aluminium."},
          {name, "HCl", "chlorure de hydrogène", THint::spelling,
           "Before a vowel or a mute h, de becomes d': chlorure d'hydrogène."},
          {name, "NaCl", "chlorure d'sodium", THint::spelling,
           "Before a consonant, de is written in full: chlorure de sodium."},
          {name, "SnCl2", "chlorure d'etain(II)", THint::spelling,
           "Check the accents: it is chlorure d'étain(II)."},
          {name, "HCl", "chlorure d'hydrogene", THint::spelling,
           "Check the accents: it is chlorure d'hydrogène."},
          {name, "NaCl", "sodium chlorure", THint::order,
           "Name the anion first, then the cation: chlorure de sodium."},
          {name, "Fe2(SO4)3", "sulfate de fer", THint::roman,
           "Fer can have more than one charge: with sulfate (2-) it is 3+ here, so fer(III)."},
          // The British and US spellings are English ones: "aluminum" is misspelt here.
          {name, "Al2O3", "oxyde d'aluminum", THint::spelling,
           "Check the spelling: it is oxyde d'aluminium."},
      });
}

// The cation and the anion form one word with the anion in small letters, and a hyphen joins them
// only after a numeral. Where a hint names the anion alone, it keeps the capital of the lists:
// Sulfat, but Eisen(III)-sulfat.
TEST(JudgeGerman, OneWordWithTheHyphenAfterTheNumeral) {
  const PCollection cations = list({{"Natrium", "Na", 1},
                                    {"Kalium", "K", 1},
                                    {"Eisen(II)", "Fe", 2},
                                    {"Eisen(III)", "Fe", 3}});
  // Sulfit is in these lists, so its hint can say which ion the formula has. The Spanish sulfito,
  // absent from its lists, gets a different sentence.
  const PCollection anions = list(
      {{"Chlorid", "Cl", 1}, {"Oxid", "O", 2}, {"Sulfat", "SO4", 2}, {"Sulfit", "SO3", 2}});
  const TJudge judge(*cations, *anions, TNameLanguage::german);
  // A blank before the numeral is forgiven, one after it is not. What stands between numeral and
  // anion decides the hint: nothing there is a Roman numeral fault, a blank is a spelling fault.
  // With no numeral, a blank or a hyphen between the ions is a spelling fault too.
  expectcases(
      judge,
      {
          {name, "NaCl", "Natriumchlorid", THint::none, ""},
          {name, "NaCl", "natriumChlorid", THint::none, ""},
          {name, "Fe2(SO4)3", "Eisen(III)-sulfat", THint::none, ""},
          {name, "Fe2(SO4)3", "eisen (III)-Sulfat", THint::none, ""},
          {formula, "Eisen(III)-sulfat", "Fe2(SO4)3", THint::none, ""},
          {name, "Fe2(SO4)3", "Eisen(III)sulfat", THint::roman,
           "A hyphen follows the Roman numeral: Eisen(III)-sulfat."},
          {name, "Fe2(SO4)3", "Eisen(III) sulfat", THint::spelling,
           "A compound name is written as one word: Eisen(III)-sulfat."},
          {name, "NaCl", "Natrium Chlorid", THint::spelling,
           "A compound name is written as one word: Natriumchlorid."},
          {name, "NaCl", "Natrium-chlorid", THint::spelling,
           "Write it as one word, with no hyphen: Natriumchlorid."},
          {name, "NaCl", "Chloridnatrium", THint::order,
           "Name the cation first, then the anion, as one word: Natriumchlorid."},
          {name, "Fe2(SO4)3", "Eisensulfat", THint::roman,
           "Eisen can have more than one charge: with Sulfat (2-) it is 3+ here, so Eisen(III)."},
          {name, "Fe2(SO4)3", "Eisen(II)-sulfat", THint::roman,
           "The Roman numeral is the charge: with Sulfat (2-), Eisen is 3+ here, so Eisen(III)."},
          {name, "KCl", "Natriumchlorid", THint::ion,
           "Natrium is Na; the formula has K, which is Kalium."},
          {name, "Na2SO4", "Natriumsulfit", THint::ion,
           "Sulfit is SO3; the formula has SO4, which is Sulfat."},
          {name, "Na2O", "Natriumoxyd", THint::spelling, "Check the spelling: it is Natriumoxid."},
      });
}

// The English knowledge does not misread another language's words: "fer" is no old name,
// and a Greek prefix is no fault of its own.
TEST(JudgeFrench, EnglishOnlyKnowledgeStaysOut) {
  const PCollection cations = list({{"fer(III)", "Fe", 3}, {"magnésium", "Mg", 2}});
  const PCollection anions = list({{"chlorure", "Cl", 1}});
  const TJudge french(*cations, *anions, TNameLanguage::french);
  // Called directly, without expectcases, so the answer has to be converted here: its é would
  // otherwise reach the judge as two UTF-8 bytes.
  const TJudgement prefixed = french.judge(TAsked::name, "MgCl2", cp("dichlorure de magnésium"));
  EXPECT_EQ(prefixed.verdict, TOutcome::wrong);
  // Rules out just the prefix hint; another reason may be given without failing the test.
  EXPECT_NE(prefixed.hint, THint::prefix);
}

}  // namespace
