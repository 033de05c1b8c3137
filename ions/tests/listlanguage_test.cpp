// The lists' language comes with the lists from the folder's kelvora.lng, and a quiz drawn
// from them names its compounds by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/listlanguage.h"
#include "data/random.h"
#include "ions/tests/fixture.h"
#include "quiz/generate.h"
#include "quiz/quiz.h"

namespace {

class ListLanguage : public SeededLists {
 protected:
  ListLanguage() : SeededLists("kelvora-listlanguage-") {}
  // The quiz's question lines: a formula and a name.
  std::set<std::string> questions(const TIonLists& lists) {
    TCollection thequiz(10, 5), thechoices(10, 5);
    TSeededRandom random(7);
    // Both compounds, so that one of them is asked by its name.
    const TSelection both = TSelection::chosen({0, 1}, {0}, 2);
    const TGenerated made = generatequiz({"Heading"}, lists.cations(), lists.anions(), both,
                                         random, thequiz, thechoices, lists.language());
    EXPECT_TRUE(made) << made.status.message();
    std::set<std::string> out;
    for (int i = 0; i < thequiz.Count(); ++i) {
      const TQuiz& line = *thequiz.at<TQuiz>(i);
      if (line.sub) out.insert(line.letters);
    }
    return out;
  }
};

TEST_F(ListLanguage, WithoutTheFileTheListsAreEnglishAsBefore) {
  const TIonLists lists(dir, defaultfilesystem());
  EXPECT_EQ(lists.language(), TNameLanguage::english);
  const std::set<std::string> asked = questions(lists);
  EXPECT_TRUE(asked.count("sodium chloride") || asked.count("calcium chloride"));
  for (const std::string& q : asked) EXPECT_EQ(q.find(" de "), std::string::npos) << q;
}

// A language file the program cannot follow is said at the start with the lists' problems;
// one it can follow, or none at all, says nothing.
TEST_F(ListLanguage, AFileThatCannotBeFollowedIsSaidAndTheNamesAreEnglish) {
  const std::string file = (dir / listlanguagefile).string();
  const struct {
    const char* code;  // nullptr: a folder where the file would be
    const char* said;
  } cases[] = {
      {"es", ""},
      {"en_GB", ""},
      {"it", "The language file %F names it, a language the program has no compound names for: "
             "they follow US English."},
      {nullptr, "The language file %F cannot be read (Is a directory): the compound names follow "
                "US English."},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir / listlanguagefile);
    if (c.code)
      ASSERT_TRUE(writelistlanguage(dir, c.code, defaultfilesystem()));
    else
      std::filesystem::create_directory(dir / listlanguagefile);
    const TIonLists lists(dir, defaultfilesystem());
    std::string said = c.said;
    if (const std::size_t at = said.find("%F"); at != std::string::npos) said.replace(at, 2, file);
    EXPECT_EQ(lists.loadproblems().message(), said) << (c.code ? c.code : "a folder");
    if (!said.empty()) {
      EXPECT_EQ(lists.language(), TNameLanguage::english);
    }
  }
}

TEST_F(ListLanguage, TheFileChoosesTheNamesAndAReloadFollowsIt) {
  ASSERT_TRUE(writelistlanguage(dir, "fr", defaultfilesystem()));
  TIonLists lists(dir, defaultfilesystem());
  // What the quiz desk and practice hold: a reference that follows a reload.
  const TNameLanguage& held = lists.language();
  EXPECT_EQ(held, TNameLanguage::french);
  const std::set<std::string> asked = questions(lists);
  // The names are the lists' own, in the French order.
  EXPECT_TRUE(asked.count("chloride de sodium") || asked.count("chloride de calcium"));
  EXPECT_FALSE(asked.count("sodium chloride") || asked.count("calcium chloride"));

  ASSERT_TRUE(writelistlanguage(dir, "de", defaultfilesystem()));
  lists.load();
  EXPECT_EQ(held, TNameLanguage::german);
  const std::set<std::string> german = questions(lists);
  EXPECT_TRUE(german.count("sodiumchloride") || german.count("calciumchloride"));

  // British lists keep the English rule.
  ASSERT_TRUE(writelistlanguage(dir, "en_GB", defaultfilesystem()));
  lists.load();
  EXPECT_EQ(held, TNameLanguage::english);
}

}  // namespace
