/*
 * Feeds lines of questions and answers to kelvora-tool judge and compares its verdicts, one for
 * each question, with the expected text. The fixture writes a small cation list and a small anion
 * list to files, and its judge method passes them to the tool with the input and any further
 * options. Wrong and unknown answers are results and leave the status at 0; a malformed line or an
 * impossible range gives 1, wrong usage 2. The positions of the ions matter, since limits and
 * selections count them from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ionfiles.h"
#include "tool/tests/toolrun.h"

namespace {

// The lists are chosen for their clashes: Lead(IV) Oxide and Lead(II) Peroxide both have the
// formula PbO2, and lead has two charges, so a name needs its numeral. Adding or moving an ion
// changes what the numbers in the tests below pick.
class JudgeTool : public ToolTest {
 protected:
  void SetUp() override {
    // Comes first, because it prepares the scratch folder and registers the data types used for
    // writing the lists.
    ToolTest::SetUp();
    TCollection cations(10, 5), anions(10, 5);
    for (Tion ion :
         {Tion("Lead(IV)", "Pb", 4), Tion("Calcium", "Ca", 2), Tion("Lead(II)", "Pb", 2)})
      ASSERT_TRUE(cations.Insert(std::make_unique<Tion>(ion)));
    // "Séléniure" in Windows-1252.
    for (Tion ion :
         {Tion("Oxide", "O", 2), Tion("S\xE9l\xE9niure", "Se", 2), Tion("Chloride", "Cl", 1),
          Tion("Peroxide", "O2", 2), Tion("Hypochlorite", "ClO", 1)})
      ASSERT_TRUE(anions.Insert(std::make_unique<Tion>(ion)));
    ASSERT_EQ(writeobjectfile(folder / "t.cat", &cations, {}, defaultfilesystem()).message(), "");
    ASSERT_EQ(writeobjectfile(folder / "t.ani", &anions, {}, defaultfilesystem()).message(), "");
  }
  // Further words go after the two list options, and the return value is the tool's exit status.
  int judge(const std::string& input, std::vector<std::string> more = {}) {
    std::vector<std::string> words{"judge", "--cations", path("t.cat"), "--anions", path("t.ani")};
    words.insert(words.end(), more.begin(), more.end());
    return run(words, input);
  }
};

TEST_F(JudgeTool, WritesOneVerdictPerLineInUtf8) {
  // Names match without regard to case or extra blanks, but a missing accent is a spelling
  // mistake. A question no pair of the lists can make, such as CaCl3, is unknown, while an answer
  // that cannot be matched is wrong. The check mark has no Windows-1252 form and still gets a
  // verdict instead of stopping the run.
  ASSERT_EQ(judge("name\tPbO2\tLead(II) Peroxide\n"
                  "name\tPbO2\t  lead(iv)   OXIDE \r\n"
                  "formula\tCalcium Chloride\tCaCl\n"
                  "\n# a note\n"
                  "formula\tCalcium S\xC3\xA9l\xC3\xA9niure\tCaSe\n"
                  "name\tCaSe\tCalcium Seleniure\n"
                  "name\tCaSe\tCalcium Sel\xC3\xA9niure\n"
                  "name\tPbO\tLead Oxide\n"
                  "name\tCaCl2\tsomething else\n"
                  "name\tCaCl3\tCalcium Chloride\n"
                  "formula\tCalcium \xE2\x82\xAC\tCa\n"
                  "name\tCaCl2\tCalcium Chloride \xE2\x9C\x93\n"
                  // Subscript digits pasted from a document are digits.
                  "formula\tCalcium Chloride\tCaCl\xE2\x82\x82\n"
                  "name\tCaCl\xE2\x82\x82\tCalcium Chloride\n"
                  "formula\tCalcium Chloride\tCaCl\xE2\x82\x83\n"
                  "formula\tCalcium Chloride\tCa\xE2\x82\x81\xE2\x82\x80"
                  "Cl\n"
                  // A right answer the list writes otherwise carries its note.
                  "formula\tCalcium Hypochlorite\tCa(OCl)\xE2\x82\x82\n"),
            0)
      << err;
  EXPECT_EQ(out,
            "right\n"
            "right\n"
            "wrong\tcharges\tCalcium is 2+ and Chloride is 1-: it takes 2 Chloride for each "
            "Calcium.\n"
            "right\n"
            "wrong\tspelling\tCheck the spelling: it is Calcium S\xC3\xA9l\xC3\xA9niure.\n"
            "wrong\tspelling\tCheck the spelling: it is Calcium S\xC3\xA9l\xC3\xA9niure.\n"
            "wrong\troman\tLead can have more than one charge: with Oxide (2-) it is 2+ here, so "
            "Lead(II).\n"
            "wrong\tother\t\n"
            "unknown\n"
            "unknown\n"
            "wrong\tother\t\n"
            "right\n"
            "right\n"
            "wrong\tcharges\tCalcium is 2+ and Chloride is 1-: it takes 2 Chloride for each "
            "Calcium.\n"
            "wrong\tcharges\tCalcium is 2+ and Chloride is 1-: it takes 2 Chloride for each "
            "Calcium.\n"
            "right\tnote\tRight. This list writes it Ca(ClO)2.\n");
  EXPECT_EQ(err, "");
}

TEST_F(JudgeTool, LimitsLeaveThePairsBeyondThemOut) {
  // The limits keep the first three of each list, so Peroxide, the fourth anion, is out. PbO2 may
  // still be asked because Lead(IV) Oxide makes it, and the other name for it then counts as
  // right. Asking for Lead(II) Peroxide by name is outside.
  ASSERT_EQ(judge("name\tPbO2\tLead(II) Peroxide\nformula\tLead(II) Peroxide\tPbO2\n",
                  {"--limits", "3", "3"}),
            0)
      << err;
  // Asked within the limits, right from the whole lists; a name beyond them is not asked.
  EXPECT_EQ(out, "right\nunknown\n");
}

// A selection asks only its own pairs: a compound of an ion it left out is no question of it.
TEST_F(JudgeTool, ASelectionJudgesOnlyItsOwnPairs) {
  const std::string input = "formula\tCalcium Oxide\tCaO\nname\tCaCl2\tCalcium Chloride\n";
  // In the first case cation 2 and anion 1 are Calcium and Oxide, so only CaO is known. Cations 1
  // and 3 are both lead, which leaves neither question. With charge=1 Oxide drops out and Chloride
  // stays, so the verdicts turn round.
  const struct {
    std::vector<std::string> select;
    int status;
    const char* out;
    // Null where the tool shows its usage: then only the start of the text is checked.
    const char* err;
  } cases[] = {
      {{"--select", "2", "1"}, 0, "right\nunknown\n", ""},
      {{"--select", "1,3", "1-4"}, 0, "unknown\nunknown\n", ""},
      {{"--select", "mono", "charge=1"}, 0, "unknown\nright\n", ""},
      {{"--select", "4", "1"},
       1,
       "",
       "kelvora-tool: --select cations: 4 is past the end of a list of 3.\n"},
      {{"--select", "2", "1", "--limits", "1", "1"}, 2, "", nullptr},
      {{"--select", "2", "1", "--questions", "1"}, 2, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.select[1] + " " + c.select[2]);
    EXPECT_EQ(judge(input, c.select), c.status);
    EXPECT_EQ(out, c.out);
    if (c.err) {
      EXPECT_EQ(err, c.err);
    } else {
      // Searching backwards from position 0 can match only at the start, so this asks whether the
      // text begins with the word.
      EXPECT_EQ(err.rfind("usage:", 0), 0u) << err;
    }
  }
}

TEST_F(JudgeTool, BadInputFailsAfterTheLinesBeforeIt) {
  EXPECT_EQ(judge("name\tCaO\tCalcium Oxide\nask\tCaO\tCalcium Oxide\nname\tCaO\tx\n"), 1);
  // The first verdict stands and the third line gets none: judging ends at the line that cannot be
  // read.
  EXPECT_EQ(out, "right\n");
  EXPECT_EQ(err,
            "kelvora-tool: stdin:2: expected formula<TAB>SHOWN NAME<TAB>ANSWER or "
            "name<TAB>SHOWN FORMULA<TAB>ANSWER\n");
  EXPECT_EQ(judge("name\tCaO\n"), 1);
  EXPECT_NE(err.find("stdin:1: expected"), std::string::npos) << err;

  // Even with no questions the limits are checked: 4 is more than the three cations.
  EXPECT_EQ(judge("", {"--limits", "4", "1"}), 1);
  EXPECT_NE(err.find("within the range of cations and anions listed!! (cations 1 to 3, anions 1 "
                     "to 5)"),
            std::string::npos)
      << err;
  EXPECT_EQ(run({"judge", "--cations", path("none.cat"), "--anions", path("t.ani")}), 1);
  EXPECT_EQ(err, "kelvora-tool: cannot read " + path("none.cat") + ": no such file\n");
  // Both lists are required, --limits takes two numbers, and a stray word is refused.
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"judge"},
           {"judge", "--cations", path("t.cat")},
           {"judge", "--cations", path("t.cat"), "--anions", path("t.ani"), "--limits", "1"},
           {"judge", "--cations", path("t.cat"), "--anions", path("t.ani"), "extra"}}) {
    EXPECT_EQ(run(words), 2) << words.size();
    EXPECT_NE(err.find("kelvora-tool judge --cations FILE"), std::string::npos) << err;
  }
}

}  // namespace
