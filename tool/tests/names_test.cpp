/*
 * Makes three commands fail at writing their output, ions build, quiz make and quiz set, and
 * checks that each complaint is good UTF-8 and names the file with its accent intact. The inputs
 * are all in order, so the missing output folder is what stops each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/codepage.h"
#include "data/ionfiles.h"
#include "tool/tests/toolrun.h"

namespace {

// A file the tool cannot write is named on the terminal as it was typed, in UTF-8, whichever
// command failed to write it.
TEST_F(ToolTest, AFileThatCannotBeWrittenIsNamedInUtf8) {
  TCollection cations(10, 5), anions(10, 5);
  // Three ions in each list, as many as the limits of 3 and 3 below ask for.
  for (Tion ion : {Tion("Sodium", "Na", 1), Tion("Calcium", "Ca", 2), Tion("Iron", "Fe", 3)})
    ASSERT_TRUE(cations.Insert(std::make_unique<Tion>(ion)));
  for (Tion ion : {Tion("Chloride", "Cl", 1), Tion("Oxide", "O", 2), Tion("Nitride", "N", 3)})
    ASSERT_TRUE(anions.Insert(std::make_unique<Tion>(ion)));
  ASSERT_EQ(writeobjectfile(folder / "t.cat", &cations, {}, defaultfilesystem()).message(), "");
  ASSERT_EQ(writeobjectfile(folder / "t.ani", &anions, {}, defaultfilesystem()).message(), "");
  writetext("heading", "Quiz 1\n");
  writetext("ions.tsv", "Sodium\tNa\t1\n");
  // "é" in UTF-8, in a folder that is not there.
  const std::string lost = path("none") + "/\xC3\xA9";
  const std::vector<std::string> quizfrom{"--cations",   path("t.cat"), "--anions",
                                          path("t.ani"), "--limits",    "3",
                                          "3",           "--heading",   path("heading")};
  // Puts the shared options between the two command words and the output. The words come in by
  // value, so the caller's list is not changed.
  auto quiz = [&](std::vector<std::string> words, const std::vector<std::string>& tail) {
    words.insert(words.end(), quizfrom.begin(), quizfrom.end());
    words.insert(words.end(), tail.begin(), tail.end());
    return words;
  };
  const struct {
    std::vector<std::string> words;
    std::string named;
  } cases[] = {
      {{"ions", "build", path("ions.tsv"), lost + ".cat"}, lost + ".cat"},
      {quiz({"quiz", "make"}, {lost + ".quz"}), lost + ".quz"},
      {quiz({"quiz", "set"}, {"--versions", "2", lost}), lost + "-a.quz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[0] + " " + c.words[1]);
    EXPECT_EQ(run(c.words), 1);
    // The letter as a lone Windows-1252 byte, E9, would fail this check.
    EXPECT_TRUE(isutf8(err)) << err;
    EXPECT_NE(err.find("cannot save " + c.named + ": "), std::string::npos) << err;
  }
}

}  // namespace
