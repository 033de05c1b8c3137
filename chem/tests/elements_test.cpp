/*
 * Checks two text lookups: whether a string is an element symbol or a formula, and which key the
 * spellings of a compound name share. The cases sit in tables and are streamed into failures, so a
 * message tells which row broke. The last test is built only when KELVORA_HELP is defined, and
 * reads the file at that path whole.
 */
#include "chem/elements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "chem/spellings.h"

namespace {

TEST(ElementsTest, KnowsEachSymbolInItsOwnCase) {
  // "Uue" is the one symbol here that must be refused, so the expected value is worked out from
  // the symbol itself.
  for (const char* symbol : {"H", "He", "Fe", "Og", "U", "W", "Uue"})
    EXPECT_EQ(iselement(symbol), std::string_view(symbol) != "Uue") << symbol;
  for (const char* symbol : {"FE", "fe", "CO2", "", "L", "Q"})
    EXPECT_FALSE(iselement(symbol)) << symbol;
}

TEST(ElementsTest, ReadsASymbolAsAFormula) {
  const struct {
    const char* symbol;
    const char* fault;  // "" for a formula
  } cases[] = {
      {"Na", ""},
      {"SO4", ""},
      {"C2H3O2", ""},
      {"Hg2", ""},
      {"Fe(CN)6", ""},
      {"[Fe(CN)6]", ""},
      {"Co(NH3)6", ""},
      {"(SO4)", ""},
      {"so4", "s is not an element"},
      {"S04", "a count cannot start with 0"},
      {"CL", "L is not an element"},
      {"Cob", "Cob is not an element"},
      {"Xy2", "Xy is not an element"},
      {"4Na", "4 follows nothing it could count"},
      {"(4)", "4 follows nothing it could count"},
      {"Fe(CN", "( is not closed"},
      {"Fe(CN]6", "] has no ["},
      {"CN)", ") has no ("},
      {"Fe()", "() holds nothing"},
      {"NH4+", "+ has no place in a formula"},
      {"Na Cl", "  has no place in a formula"},
      {"", "it is empty"},
  };
  for (const auto& c : cases) {
    const TStatus s = checkformula(c.symbol);
    // The fault column sets both expectations: an empty fault asks for ok() and an empty message,
    // while "S04" asks for a failure with exactly the text given.
    EXPECT_EQ(s.ok(), std::string_view(c.fault).empty()) << c.symbol;
    EXPECT_EQ(s.message(), c.fault) << c.symbol;
  }
}

TEST(SpellingsTest, GivesEverySpellingOfANameOneKey) {
  const struct {
    const char* a;
    const char* b;
  } same[] = {
      {"sodium sulphate", "sodium sulfate"},
      {"aluminium chloride", "aluminum chloride"},
      {"caesium sulphide", "cesium sulfide"},
      {"calcium ethanoate", "calcium acetate"},
      {"potassium thiosulphate", "potassium thiosulfate"},
      {"sodium hydrogencarbonate", "sodium hydrogen carbonate"},
      {"sodium hydrogensulphate", "sodium hydrogen sulfate"},
      {"sodium hydrogensulphite", "sodium hydrogen sulfite"},
      {"sodium dihydrogenphosphate", "sodium dihydrogen phosphate"},
  };
  for (const auto& c : same) {
    EXPECT_EQ(spellingkey(c.a), spellingkey(c.b)) << c.a;
    // The columns are not interchangeable: b has to be the spelling that keys are written in, or
    // this check fails although the one above passes.
    EXPECT_EQ(spellingkey(c.b), c.b) << "the usual spelling is its own key";
  }
  // Guards against folding too much, since a key that merged the two endings would still satisfy
  // the table.
  EXPECT_NE(spellingkey("sodium sulfite"), spellingkey("sodium sulfate"));
}

TEST(SpellingsTest, TakesCommonNamesOnlyWhenAsked) {
  EXPECT_EQ(spellingkey("sodium bicarbonate"), "sodium bicarbonate");
  EXPECT_EQ(spellingkey("sodium bicarbonate", true), "sodium hydrogen carbonate");
  // Two changes meet in one name: the British "sulphate" and the common "bi" are both replaced.
  EXPECT_EQ(spellingkey("sodium bisulphate", true), "sodium hydrogen sulfate");
  EXPECT_EQ(spellingkey("sodium bisulfite", true), "sodium hydrogen sulfite");
}

}  // namespace

#ifdef KELVORA_HELP
// The help lists the table that the judge uses, so a student can look up what is taken.
TEST(SpellingsTest, EveryEntryIsInTheHelp) {
  std::ifstream in(KELVORA_HELP);
  // With parentheses instead of braces this would declare a function.
  const std::string help{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Ends the test here when the file could not be read; otherwise each entry would report its own
  // failure.
  ASSERT_FALSE(help.empty());
  for (const TSpelling& s : spellings()) {
    EXPECT_NE(help.find(s.other), std::string::npos) << s.other;
    EXPECT_NE(help.find(s.usual), std::string::npos) << s.usual;
  }
}
#endif
