/*
 * Builds sets of quiz versions with makeclassset from two made-up ion lists and judges them from
 * outside. The flagged question lines are looked up again as ion pairs, which must be permitted
 * and must not reuse an ion within a version. The versions are then compared with one another as
 * wholes and number by number. Other tests give limits, counts and lists that cannot yield a set
 * and expect an error with no versions. The last ones derive one file name per version, save a set
 * under such names and read it back.
 */
#include "quiz/classset.h"

#include <gtest/gtest.h>

#include <set>

#include "chem/compounds.h"
#include "quiz/quizfile.h"
#include "quiz/tests/helpers.h"

namespace {

// Ions whose symbols hold no digit, so that every formula names its pair plainly.
PCollection lettered(int n, char first) {
  // With n = 14 the letters run from a to n, so i = 3 gives the name "Xdium", the symbol "Xd" and
  // the number 1. The names stay lowercase letters only up to n = 26.
  auto list = std::make_unique<TCollection>(10, 5);
  for (int i = 0; i < n; ++i) {
    const std::string letter(1, static_cast<char>('a' + i));
    // The ASSERT macros return void and cannot be used in a function that returns a collection, so
    // a failed insert ends the whole program instead.
    if (!list->Insert(std::make_unique<Tion>(std::string(1, first) + letter + "ium",
                                             std::string(1, first) + letter,
                                             static_cast<int16_t>(i % 3 + 1))))
      std::abort();
  }
  return list;
}

// GoogleTest builds a new fixture for every test, so no test sees lists another one changed.
// Fourteen ions on each side are just enough for the largest case, limits 14 and 14, which uses
// every ion once.
struct ClassSet : ::testing::Test {
  void SetUp() override { registerstreamtypes(); }
  PCollection cations = lettered(14, 'X');
  PCollection anions = lettered(14, 'Y');
};

// Keeps only the lines whose sub flag is set, in quiz order, so entry k is the question with
// number k + 1 and headings, titles and blanks drop out.
std::vector<std::string> questions(const TCollection& quiz) {
  std::vector<std::string> out;
  for (int i = 0; i < quiz.Count(); ++i)
    if (lineat(quiz, i).sub) out.push_back(lineat(quiz, i).letters);
  return out;
}

// A version is a quiz the generator could have made under the limits: its heading and
// version line, its titles where they belong, and each cation and anion at most once.
void expectvalid(const TCollection& quiz, int version, const TCollection& cations,
                 const TCollection& anions, int limit) {
  SCOPED_TRACE(versionline(version));
  // Two heading lines, six title lines and three lines per question: limit 6 gives 26. The check
  // comes first because the fixed positions below rely on it. A failed ASSERT leaves only this
  // helper, and the calling test goes on with its next version.
  ASSERT_EQ(quiz.Count(), 2 + 6 + 3 * limit);
  EXPECT_EQ(lineat(quiz, 0).letters, "Quiz");
  EXPECT_EQ(lineat(quiz, 1).letters, versionline(version));
  EXPECT_EQ(lineat(quiz, 3).letters, formulatitle);
  // Five lines stand before the first question and the name title is the second line of its block,
  // so with limit 6 it is at 6 + 3 * 3 = 15.
  EXPECT_EQ(lineat(quiz, 6 + 3 * (limit / 2)).letters, nametitle);
  const TCompoundIndex index(cations, anions, limit, limit);
  std::set<int> usedcations, usedanions;
  const std::vector<std::string> asked = questions(quiz);
  ASSERT_EQ(asked.size(), static_cast<std::size_t>(limit));
  for (std::size_t i = 0; i < asked.size(); ++i) {
    // The first half shows a name and asks for the formula, the second half the reverse, so each
    // half needs its own lookup to get back to the pair.
    const bool asksformula = static_cast<int>(i) < limit / 2;
    const std::vector<TPair> pairs =
        asksformula ? index.withname(asked[i]) : index.withformula(asked[i]);
    // No match would mean a text outside the limits and two matches an ambiguous one. It must hold
    // before pairs[0] is read.
    ASSERT_EQ(pairs.size(), 1u) << asked[i];
    EXPECT_TRUE(usedcations.insert(pairs[0].cation).second) << asked[i];
    EXPECT_TRUE(usedanions.insert(pairs[0].anion).second) << asked[i];
  }
}

// Versions differ as wholes, and (where `ownnumbers`) at every number.
void expectdifferent(const TClassSet& set) {
  // A multiset forgets the order, so a version that merely shuffles the questions of another
  // counts as the same.
  std::set<std::multiset<std::string>> wholes;
  std::vector<std::set<std::string>> atnumber;
  for (const PCollection& version : set.versions) {
    const std::vector<std::string> asked = questions(*version);
    EXPECT_TRUE(wholes.insert({asked.begin(), asked.end()}).second) << "same questions twice";
    atnumber.resize(asked.size());
    int shared = 0;
    // An insert that finds the text already there adds one, so shared counts the numbers at which
    // this version repeats any earlier one.
    for (std::size_t k = 0; k < asked.size(); ++k) shared += !atnumber[k].insert(asked[k]).second;
    if (set.ownnumbers) {
      EXPECT_EQ(shared, 0);
    }
  }
}

TEST_F(ClassSet, VersionsAreValidQuizzesThatDifferAsWholesAndAtEveryNumber) {
  const struct {
    int count, limit;
    bool ownnumbers;
  } cases[] = {{3, 6, true}, {26, 6, true}, {26, 14, true}, {2, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " of limits " + std::to_string(c.limit));
    TSeededRandom random(21);
    const TClassSet set = makeclassset({"Quiz"}, *cations, *anions,
                                       TSelection::highest(c.limit, c.limit), c.count, random);
    ASSERT_TRUE(set) << set.status.message();
    ASSERT_EQ(set.versions.size(), static_cast<std::size_t>(c.count));
    for (int v = 0; v < c.count; ++v)
      expectvalid(*set.versions[static_cast<std::size_t>(v)], v, *cations, *anions, c.limit);
    expectdifferent(set);
    // Limits 2 and 2 give four quizzes; at each number only two texts can stand.
    if (c.ownnumbers) {
      EXPECT_TRUE(set.ownnumbers);
    }
  }
}

TEST_F(ClassSet, LimitsThatAllowTooFewQuizzesMakeNothingAndSayHowMany) {
  // The list holds the same ion at positions 0 and 1. Whichever is drawn, the question reads the
  // same, so two cations and one anion still allow only one quiz.
  PCollection twice = ionlist(1, "Sodium");
  ASSERT_TRUE(twice->Insert(std::make_unique<Tion>(*twice->at<Tion>(0))));
  // Limits 2 and 2 allow four quizzes: the first question takes any of 2 * 2 pairs and the second
  // gets the two ions left. Limits 1 and 3 leave one question with three possible anions. A null
  // message skips the comparison of the text.
  const struct {
    const char* what;
    const TCollection* cations;
    int cationlimit, anionlimit, count, allowed;
    const char* message;
  } cases[] = {
      {"limits 1 and 1", cations.get(), 1, 1, 2, 1,
       "These highest cation and anion numbers allow only 1 different version, not 2. Choose "
       "larger numbers or fewer versions; nothing was made."},
      {"limits 2 and 2", cations.get(), 2, 2, 5, 4,
       "These highest cation and anion numbers allow only 4 different versions, not 5. Choose "
       "larger numbers or fewer versions; nothing was made."},
      {"limits 1 and 3", cations.get(), 1, 3, 4, 3, nullptr},
      {"one cation twice in the list", twice.get(), 2, 1, 2, 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(
        differentquizzes(*c.cations, *anions, TSelection::highest(c.cationlimit, c.anionlimit), 26),
        c.allowed);
    TSeededRandom random(1);
    const TClassSet set =
        makeclassset({"Quiz"}, *c.cations, *anions,
                     TSelection::highest(c.cationlimit, c.anionlimit), c.count, random);
    EXPECT_EQ(set.error, TSetError::toofew);
    EXPECT_EQ(set.allowed, c.allowed);
    if (c.message) {
      EXPECT_EQ(set.status.message(), c.message);
    }
    EXPECT_TRUE(set.versions.empty());
    // As many as they allow can be made.
    if (c.allowed >= fewestversions) {
      const TClassSet most =
          makeclassset({"Quiz"}, *c.cations, *anions,
                       TSelection::highest(c.cationlimit, c.anionlimit), c.allowed, random);
      ASSERT_TRUE(most) << most.status.message();
      expectdifferent(most);
    }
  }
}

TEST_F(ClassSet, CountsOutsideTwoToTwentySixAndRefusedQuizzesMakeNothing) {
  PCollection none = ionlist(0, "None");
  // Counts 1 and 27 lie just outside the permitted range. The third case has a good count but no
  // anions, so the refusal comes from the quiz itself.
  const struct {
    const TCollection* anions;
    int count;
    TSetError error;
  } cases[] = {
      {anions.get(), 1, TSetError::count},
      {anions.get(), 27, TSetError::count},
      {none.get(), 3, TSetError::refused},
  };
  for (const auto& c : cases) {
    TSeededRandom random(1);
    const TClassSet set =
        makeclassset({"Quiz"}, *cations, *c.anions, TSelection::highest(4, 4), c.count, random);
    EXPECT_EQ(set.error, c.error) << c.count;
    EXPECT_NE(set.status.message(), "");
    EXPECT_TRUE(set.versions.empty());
  }
}

TEST(ClassSetFiles, NamesKeepToEightCharactersWithTheirVersionLetter) {
  // Six characters of the name are kept, the dash and letter make eight, and any extension gives
  // way to .quz. A dot in a folder name is no extension. The two-byte first letter counts as one
  // character, and its literal is split because the b and e after it would be read as more hex
  // digits. A path without a name yields no files.
  const struct {
    const char* path;
    std::vector<std::string> files;
  } cases[] = {
      {"quiz", {"quiz-a.quz", "quiz-b.quz", "quiz-c.quz"}},
      {"/tmp/work/chemistry.txt",
       {"/tmp/work/chemis-a.quz", "/tmp/work/chemis-b.quz", "/tmp/work/chemis-c.quz"}},
      {"class.v2/abcdef",
       {"class.v2/abcdef-a.quz", "class.v2/abcdef-b.quz", "class.v2/abcdef-c.quz"}},
      {"\xC3\x9C"
       "bersicht.quz",
       {"\xC3\x9C"
        "bersi-a.quz",
        "\xC3\x9C"
        "bersi-b.quz",
        "\xC3\x9C"
        "bersi-c.quz"}},
      {".quz", {}},
      {"folder/", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(classsetfiles(c.path, 3), c.files) << c.path;
  const std::vector<std::string> all = classsetfiles("set", mostversions);
  ASSERT_EQ(all.size(), 26u);
  EXPECT_EQ(all.back(), "set-z.quz");
}

TEST_F(ClassSet, SavedVersionsReadBackAndAFailureNamesItsFile) {
  TSeededRandom random(4);
  const TClassSet set =
      makeclassset({"Quiz"}, *cations, *anions, TSelection::highest(6, 6), 3, random);
  ASSERT_TRUE(set) << set.status.message();
  TScratch scratch;
  const std::vector<std::string> files = classsetfiles((scratch / "periodic").string(), 3);
  ASSERT_TRUE(saveclassset(set, files, defaultfilesystem()));
  for (std::size_t i = 0; i < files.size(); ++i) {
    PCollection back;
    ASSERT_TRUE(loadquizfile(files[i], back, defaultfilesystem()).replaced) << files[i];
    EXPECT_EQ(questions(*back), questions(*set.versions[i]));
  }
  // The scratch folder has no subfolder "no", so the very first file cannot be created and its
  // name is the one the message must hold.
  const std::vector<std::string> nowhere = classsetfiles((scratch / "no/such").string(), 3);
  const TStatus failed = saveclassset(set, nowhere, defaultfilesystem());
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.message().find(nowhere[0]), std::string::npos) << failed.message();
}

}  // namespace
