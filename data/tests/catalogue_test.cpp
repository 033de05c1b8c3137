/*
 * Checks how texts are looked up and filled in, and how a language is chosen. The text tests call
 * ktr, which asks the catalogue in use and falls back on the source text; the fixture's table puts
 * itself in use when it is made and takes itself out when it is destroyed, so a test that wants no
 * catalogue uses plain TEST. The language tests need no catalogue: one turns a made-up environment
 * into a list of wanted languages, the other matches such a list against the shipped ones.
 */
#include "data/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "data/language.h"
#include "data/testing/testcatalogue.h"

namespace {
struct TChosenCatalogue : ::testing::Test {
  TTestCatalogue table;  // in use while the test runs
};

TEST(Catalogue, WithNoneEveryTextIsItsSource) {
  EXPECT_EQ(ktr("ions", "The cation list is full."), "The cation list is full.");
  // The number replaces every %n even when no catalogue is in use, so a source text must read well
  // with it filled in.
  EXPECT_EQ(ktr("ions", "%n ions, %n in all", nullptr, 12), "12 ions, 12 in all");
  EXPECT_EQ(ktr("ions", "100%"), "100%");
}

TEST_F(TChosenCatalogue, TranslatesWhatItHoldsAndLeavesTheRest) {
  table.texts["ions|Add"] = "Añadir";
  // The table appends "|one" for n == 1 and "|many" for other counts from 0 up, so a plural text
  // needs both keys.
  table.texts["quiz|%n questions|one"] = "%n pregunta";
  table.texts["quiz|%n questions|many"] = "%n preguntas";
  EXPECT_EQ(ktr("ions", "Add"), "Añadir");
  EXPECT_EQ(ktr("quiz", "Add"), "Add");  // another context's text is another text
  EXPECT_EQ(ktr("quiz", "%n questions", nullptr, 1), "1 pregunta");
  EXPECT_EQ(ktr("quiz", "%n questions", nullptr, 30), "30 preguntas");
  // The table answers "" for a key it lacks, and ktr must take that as no translation, not as an
  // empty text.
  EXPECT_EQ(ktr("quiz", "Not there"), "Not there");
}

TEST(Catalogue, FillReplacesEachNumberOnceAndNeverWhatAnArgumentHolds) {
  struct Case {
    const char* text;
    const char* a;
    const char* b;
    const char* filled;
  } cases[] = {
      {"%1 (%2) is already number 1.", "sodium", "Na", "sodium (Na) is already number 1."},
      {"%2 before %1", "one", "two", "two before one"},
      {"%1 and %1", "x", "y", "x and x"},
      {"%1 holds %2", "%2", "z", "%2 holds z"},   // an ion named "%2"
      {"100% and %3 and %%1", "a", "b", "100% and %3 and %a"},
      {"ends in %", "a", "b", "ends in %"},
  };
  // The text must be filled in one pass: were %1 replaced first and the result searched again, the
  // ion named "%2" would turn into "z".
  for (const Case& c : cases) EXPECT_EQ(fill(c.text, {c.a, c.b}), c.filled) << c.text;
}

// A variable that is set but empty gives "", one that is not set gives null. The case with an
// empty LANGUAGE relies on this: it must fall through to LC_MESSAGES.
const char* lookup(const std::map<std::string, std::string>& env, const char* name) {
  auto it = env.find(name);
  return it == env.end() ? nullptr : it->second.c_str();
}

TEST(Language, DesktopLanguagesAreReadAsQtReadsThem) {
  // Static, so that the lambda below can use it without a capture.
  static std::map<std::string, std::string> env;
  TEnvironment read = [](const char* name) { return lookup(env, name); };
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> wanted;
  } cases[] = {
      {{{"LANGUAGE", "fr:de"}, {"LANG", "es_ES.UTF-8"}}, {"fr", "de"}},
      {{{"LANGUAGE", ""}, {"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, {"de_AT.UTF-8"}},
      {{{"LC_ALL", "fr_CA"}, {"LC_MESSAGES", "de_AT"}}, {"fr_CA"}},
      {{{"LANG", "C.UTF-8"}}, {"C.UTF-8"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    env = c.env;
    EXPECT_EQ(desktoplanguages(read), c.wanted);
  }
}

TEST(Language, TheFirstShippedLanguageAskedForIsChosen) {
  const std::vector<std::string_view> lists = {"en_GB", "es", "fr", "de"};
  struct Case {
    std::vector<std::string> wanted;
    const char* chosen;
  } cases[] = {
      {{"es_MX.UTF-8"}, "es"},
      {{"de_DE@euro"}, "de"},
      {{"fr-CA"}, "fr"},
      {{"en_GB.UTF-8"}, "en_GB"},
      {{"en_US.UTF-8", "es"}, ""},  // English asked first: the source texts
      {{"pt_BR", "it", "de"}, "de"},
      {{"C"}, ""},
      {{"POSIX", "fr"}, ""},
      {{"pt_BR"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(chooselanguage(c.wanted, lists), c.chosen);
  // With the list the program ships, British English asked first also means the source texts, and
  // the Spanish after it is not taken.
  EXPECT_EQ(chooselanguage({"en_GB", "es"}, cataloguelanguages()), "");
}
}  // namespace
