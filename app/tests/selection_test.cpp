// The Selection menu on the scripted screen: Choose Ions with its kinds and range, the
// selection file following the lists, the from-Selection commands going on as New, Class
// Set and Practice do, and the quiz of a results log's misses.

#include <set>

#include "app/tests/quizfixture.h"
#include "chem/selectionfile.h"
#include "dialogs/chooseions.h"
#include "practice/practicewindow.h"
#include "quiz/quiz.h"

namespace {

// Six cations (Iron twice: more than one charge) and five anions, three of them polyatomic.
const std::vector<TIonRow> classcations = {
    {"Sodium", "Na", 1},  {"Iron(II)", "Fe", 2}, {"Iron(III)", "Fe", 3}, {"Ammonium", "NH4", 1},
    {"Calcium", "Ca", 2}, {"Aluminum", "Al", 3}, {"Potassium", "K", 1}};
// The order matters: tests refer to an anion by its position here. Sulfate, Nitrate and Phosphate,
// the polyatomic ones, are 1, 3 and 4, so a row inserted or moved changes those expected numbers.
const std::vector<TIonRow> classanions = {{"Chloride", "Cl", 1},
                                          {"Sulfate", "SO4", 2},
                                          {"Oxide", "O", 2},
                                          {"Nitrate", "NO3", 1},
                                          {"Phosphate", "PO4", 3}};

// Each test scripts its answers to dialogs and message boxes first and then chooses the menu
// command that uses them. An answer queued after its command would come too late.
class Selection : public QuizWindowTest {
 protected:
  std::filesystem::path selectionfile() const { return dir / "selection.tsv"; }
  // Gives one flag for each row in the order shown, so flag i belongs to the ion at position i of
  // the list as it then stands, after any sort or delete.
  std::vector<bool> checks(TDialogRun& run, int id) {
    std::vector<bool> out;
    for (const TCheckRow& row : run.rows(id)) out.push_back(row.checked);
    return out;
  }
  // The teacher's choice of the issue: the first six cations, the polyatomic anions, 12
  // questions.
  void choosesixandpoly() {
    screen.answerdialog([&](TDialogRun& run) {
      EXPECT_EQ(run.name(), "CHOOSEIONS");
      // Rows 0 to 5 are Sodium to Aluminum. Potassium, row 6, stays unchecked, which is why later
      // tests expect each cation number to be below 6.
      for (int i = 0; i < 6; ++i) run.togglerow(id_cationchecks, i);
      run.click(id_anionbuttons + 3);  // Polyatomic
      // The range ends at the number of cation and anion pairs: 6 cations times 3 polyatomic
      // anions make 18. The 12 typed next lies within it.
      EXPECT_EQ(run.text(id_questionrange), "1 to 18");
      run.settext(id_questions, "12");
      run.click(id_ok);
    });
    screen.choosemenu(*window, cmchooseions);
  }
};

TEST_F(Selection, ChosenIonsAreKeptByNameSymbolAndCharge) {
  start(classcations, classanions);
  choosesixandpoly();
  // The ions come out in list order, cations before anions, with the charge as a bare number even
  // for an anion. Potassium, Chloride and Oxide were not chosen and must not appear.
  EXPECT_EQ(readbytes(selectionfile()),
            "list\tname\tsymbol\tcharge\nquestions\t12\n"
            "cation\tSodium\tNa\t1\ncation\tIron(II)\tFe\t2\ncation\tIron(III)\tFe\t3\n"
            "cation\tAmmonium\tNH4\t1\ncation\tCalcium\tCa\t2\ncation\tAluminum\tAl\t3\n"
            "anion\tSulfate\tSO4\t2\nanion\tNitrate\tNO3\t1\nanion\tPhosphate\tPO4\t3\n");
}

// The teacher: six cations, the polyatomic anions, 12 questions, printed with the
// key, and the lists' order untouched.
TEST_F(Selection, AQuizFromTheSelectionAsksExactlyItsIonsAndPrintsWithItsKey) {
  start(classcations, classanions);
  // Taken before any command runs, so that the comparison at the end would show a change of order
  // or content in the cation file.
  const std::string cats = readbytes(catfile());
  choosesixandpoly();
  screen.choosemenu(*window, cmquizfromselection);
  EXPECT_TRUE(screen.state(window->quizdesk().headingwindow()).visible);
  screen.seteditor(window->quizdesk().headingwindow(), "Polyatomic quiz");
  done();
  const TCollection& choices = window->quizdesk().choices();
  ASSERT_EQ(choices.Count(), 12);
  // A set keeps one copy of equal pairs, so it reaches 12 only if all twelve questions ask
  // different compounds.
  std::set<std::pair<int, int>> pairs;
  for (int i = 0; i < choices.Count(); ++i) {
    const auto& pair = *choices.at<TChosen>(i);
    EXPECT_LT(pair.cation, 6);
    // The numbers are zero-based places in the whole anion list, not in the chosen part of it, so
    // the three polyatomic anions keep 1, 3 and 4.
    EXPECT_TRUE(pair.anion == 1 || pair.anion == 3 || pair.anion == 4) << pair.anion;
    pairs.insert({pair.cation, pair.anion});
  }
  EXPECT_EQ(pairs.size(), 12u) << "no compound twice";
  EXPECT_EQ(window->quizdesk().quiz().Count(), quizlinecount({"Polyatomic quiz"}, 12));

  // Both answers must be waiting before the quiz window's command, and in this order, since the
  // printer question comes before the one about saving.
  screen.answermessagebox(id_ok);  // the printer is ready
  screen.answermessagebox(id_no);  // no save
  screen.choosemenu(window->quizdesk().quizwindow(), 1);
  screen.answermessagebox(id_ok);
  screen.choosemenu(*window, cmanswerkey);
  // The size is asserted because the next lines index the second printout, the answer key; the
  // quiz itself is the first.
  ASSERT_EQ(screen.printouts.size(), 2u);
  EXPECT_NE(screen.printouts[1].find("Answer key"), std::string::npos);
  EXPECT_NE(screen.printouts[1].find("12."), std::string::npos);
  EXPECT_EQ(readbytes(catfile()), cats) << "the lists keep their order";
}

TEST_F(Selection, TheKeptSelectionFollowsSortAndNotesADeletedIon) {
  start(classcations, classanions);
  screen.answerdialog([&](TDialogRun& run) {
    run.togglerow(id_cationchecks, 3);  // Ammonium
    run.togglerow(id_cationchecks, 6);  // Potassium
    run.togglerow(id_anionchecks, 0);   // Chloride
    // Two cations and one anion make 2 x 1 = 2 compounds, so 2 is the largest count this choice
    // allows.
    run.settext(id_questions, "2");
    run.click(id_ok);
  });
  screen.choosemenu(*window, cmchooseions);

  screen.choosemenu(*window,
                    cmsort);  // Aluminum Ammonium Calcium Iron(II) Iron(III) Potassium Sodium
  screen.answerdialog([&](TDialogRun& run) {
    // Sorting moved Ammonium from row 3 to row 1 and Potassium from row 6 to row 5. The checks
    // move with them, so the selection is matched by ion and not by its old position.
    EXPECT_EQ(checks(run, id_cationchecks),
              (std::vector<bool>{false, true, false, false, false, true, false}));
    // The number shown counts from one, so row 1 reads as 2. That same number is typed below to
    // delete Ammonium.
    EXPECT_EQ(run.rows(id_cationchecks)[1].text, "  2  Ammonium  NH4  1+");
    const TCheckRow row = run.rows(id_cationchecks)[1];
    EXPECT_EQ(row.text.substr(row.formulaat, row.formulalength), "NH4") << "the subscripted part";
    EXPECT_EQ(run.text(id_questions), "2");
    run.click(id_cancel);
  });
  screen.choosemenu(*window, cmchooseions);

  screen.answerdialog(TScriptedPlatform::ok({{101, "2"}}));  // Delete cation 2, Ammonium
  screen.answermessagebox(id_yes);
  screen.choosemenu(*window, cmdelete);
  // Drops the boxes recorded so far, among them the delete's confirmation, so that the count of
  // one below covers only what Choose Ions shows when it opens.
  screen.messageboxes.clear();
  screen.answermessagebox(id_ok);
  screen.answerdialog([&](TDialogRun& run) {
    // Six cations are left, and with Ammonium gone Potassium has moved up from row 5 to row 4. Its
    // check must survive the loss of the other ion.
    EXPECT_EQ(checks(run, id_cationchecks),
              (std::vector<bool>{false, false, false, false, true, false}));
    run.click(id_cancel);
  });
  screen.choosemenu(*window, cmchooseions);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Information");
  EXPECT_EQ(screen.messageboxes[0].text,
            "This ion is no longer in the lists and was dropped from the selection:\n\n"
            "Ammonium NH4 1+");
}

TEST_F(Selection, TheDialogStaysUntilItsChoiceCanMakeAQuiz) {
  start(classcations, classanions);
  screen.answerdialog([&](TDialogRun& run) {
    run.settext(id_questions, "1");
    run.click(id_ok);                 // nothing chosen
    run.click(id_cationbuttons + 4);  // More than one charge: both irons
    run.click(id_ok);                 // still no anion
    // Two irons and one phosphate make 2 x 1 = 2 compounds, so the 3 typed next is one too many
    // and OK must leave the dialog open.
    run.click(id_anionbuttons + 7);   // Charge 3-: phosphate
    EXPECT_EQ(run.text(id_questionrange), "1 to 2");
    run.settext(id_questions, "3");
    run.click(id_ok);
    EXPECT_FALSE(run.closed());
    run.click(id_anionbuttons + 1);  // None
    run.click(id_anionbuttons);      // All
    // With all five anions the range grows to 2 x 5 = 10. The count still reads 3, refused a
    // moment ago, and is now accepted without being typed again.
    EXPECT_EQ(run.text(id_questionrange), "1 to 10");
    run.click(id_ok);
    EXPECT_TRUE(run.closed());
  });
  // One answer for each refused OK: nothing chosen, no anion, and a count out of range. They are
  // queued here, ahead of the menu command, because the script above runs only once the dialog
  // opens.
  for (int i = 0; i < 3; ++i) screen.answermessagebox(id_ok);
  screen.choosemenu(*window, cmchooseions);
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[0].text, "Choose at least one cation and one anion.");
  EXPECT_EQ(screen.messageboxes[1].text, "Choose at least one cation and one anion.");
  EXPECT_EQ(screen.messageboxes[2].text, "The number of questions must be from 1 to 2.");
  EXPECT_EQ(screen.messageboxes[2].caption, "Warning");
  TSelectionFile kept;
  // Reading the file back against the window's lists turns its ions into positions again: the
  // irons are 1 and 2, and all five anions are 0 to 4.
  ASSERT_TRUE(readselectionfile(selectionfile(), window->ionlists().cations(),
                                window->ionlists().anions(), kept, defaultfilesystem()));
  EXPECT_EQ(kept.selection, TSelection::chosen({1, 2}, {0, 1, 2, 3, 4}, 3));
}

TEST_F(Selection, AnUnreadableSelectionFileIsNamedAndLeftAloneUntilOk) {
  struct Case {
    const char* what;
    std::string bytes;  // empty: a folder of the name
    const char* says;
  };
  const Case cases[] = {
      {"foreign", "name,symbol\n", "is not a selection"},
      {"damaged", "list\tname\tsymbol\tcharge\nquestions\t2\ncation\tSodium\tNa\n",
       "is damaged: line 3 is no ion"},
      {"a folder", "", "Cannot read"},
  };
  start(classcations, classanions);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left, since a folder cannot be created where a file of that name
    // stands. It does no harm when nothing is there yet.
    std::filesystem::remove_all(selectionfile());
    if (c.bytes.empty())
      std::filesystem::create_directory(selectionfile());
    else
      writebytes(selectionfile(), c.bytes);
    screen.messageboxes.clear();
    screen.answermessagebox(id_ok);
    // With no selection to use, the quiz command opens the choice of ions with all seven cations
    // unchecked. Cancelling it must neither write the file nor go on to the heading.
    screen.answerdialog([&](TDialogRun& run) {
      EXPECT_EQ(checks(run, id_cationchecks), std::vector<bool>(7, false));
      run.click(id_cancel);
    });
    screen.choosemenu(*window, cmquizfromselection);
    ASSERT_EQ(screen.messageboxes.size(), 1u);
    EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
    EXPECT_NE(screen.messageboxes[0].text.find("selection.tsv"), std::string::npos);
    EXPECT_NE(screen.messageboxes[0].text.find(c.says), std::string::npos)
        << screen.messageboxes[0].text;
    // The folder case has no bytes to compare, so only the two file cases are checked for being
    // left as they were.
    if (!c.bytes.empty()) {
      EXPECT_EQ(readbytes(selectionfile()), c.bytes);
    }
    EXPECT_FALSE(screen.state(window->quizdesk().headingwindow()).visible);
  }
}

TEST_F(Selection, PracticeSelectionDrawsOnlyTheChosenIons) {
  start(classcations, classanions);
  choosesixandpoly();
  screen.choosemenu(*window, cmpracticeselection);
  ASSERT_NE(window->practicewindow(), nullptr);
  // Held by reference, so the ion numbers read in the loop are those of the current question after
  // each Enter.
  const TPractice& run = window->practicewindow()->practice();
  ASSERT_TRUE(run.running());
  // Which ions come up is not fixed here, so each of the thirty passes checks that they belong to
  // the selection and not which ones they are.
  for (int i = 0; i < 30; ++i) {
    EXPECT_LT(run.cationnumber(), 6);
    EXPECT_TRUE(run.anionnumber() == 1 || run.anionnumber() == 3 || run.anionnumber() == 4);
    screen.type(*window->practicewindow(), "\r");
  }
}

TEST_F(Selection, AClassSetFromTheSelectionAsksForItsVersions) {
  start(classcations, classanions);
  choosesixandpoly();
  screen.answerdialog(TScriptedPlatform::ok({{101, "3"}}));
  screen.choosemenu(*window, cmclasssetfromselection);
  EXPECT_EQ(screen.dialogs.back().found, "VERSIONSDLG");
  // These answer the boxes that come up once done() finishes the heading, so they are queued
  // before it. The printer box must be the very first one recorded: choosing ions and versions
  // raises none.
  screen.answermessagebox(id_cancel);  // print nothing
  screen.answermessagebox(id_no);      // save nothing
  done();
  EXPECT_EQ(screen.messageboxes.at(0).text, "Make sure your printer is ready.");
}

// A results log of three students: Sodium Sulfate missed three times, Calcium Oxide twice,
// a compound the lists no longer make once.
const std::string smalllog =
    "time\tfirst name\tlast name\tright\ttried\tmissed\n"
    "2026-01-01T10:00:00\tAda\tB\t1\t3\tSodium Sulfate; Calcium Oxide\n"
    "2026-01-01T10:05:00\tCy\tD\t2\t4\tSodium Sulfate; Lead(II) Iodide\n"
    "2026-01-01T10:09:00\tEd\tF\t0\t2\tsodium sulfate; Calcium Oxide\n";

TEST_F(Selection, AQuizOfClassMissesAsksTheMostMissedCompounds) {
  start(classcations, classanions);
  writebytes(dir / "results.tsv", smalllog);
  screen.answerdialog([&](TDialogRun& run) {
    EXPECT_EQ(run.name(), "MYDIALOG");
    run.select(102, "results.tsv");
    run.click(id_ok);
  });
  screen.answerdialog([&](TDialogRun& run) {
    EXPECT_EQ(run.name(), "MISSESDLG");
    // The log names three compounds, but Lead(II) Iodide has neither of its ions in the lists, so
    // only two can be asked. The 3 typed next is refused, and the dialog is answered again with 1.
    EXPECT_EQ(run.text(103), "(1 to 2)");
    run.settext(101, "3");
    run.click(id_ok);
  });
  screen.answermessagebox(id_ok);
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}));
  screen.choosemenu(*window, cmclassmisses);
  EXPECT_EQ(screen.messageboxes.at(0).text, "The number of questions must be from 1 to 2.");
  screen.seteditor(window->quizdesk().headingwindow(), "Misses");
  done();
  ASSERT_EQ(window->quizdesk().choices().Count(), 1);
  // One question goes to the most missed compound. Sodium Sulfate counts 3 against 2 for Calcium
  // Oxide only because the entry in small letters is counted with the others; otherwise the two
  // would tie at 2.
  EXPECT_EQ(window->quizdesk().choices().at<TChosen>(0)->cation, 0);  // Sodium Sulfate
  EXPECT_EQ(window->quizdesk().choices().at<TChosen>(0)->anion, 1);
  // The formula is balanced from the charges: two Na of 1+ against one SO4 of 2- give Na2SO4.
  EXPECT_EQ(window->quizdesk().quiz().at<TQuiz>(7)->letters, "Na2SO4");
}

TEST_F(Selection, ALogWithoutMissesOrNotALogMakesNoQuiz) {
  // Four ways to end without a quiz: a student who missed nothing, a file with another heading, a
  // line cut short, and a miss that the lists cannot make.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"time\tfirst name\tlast name\tright\ttried\tmissed\n2026-01-01T10:00:00\tA\tB\t2\t2\t\n",
       "holds no missed compound"},
      {"a,b,c\n", "is not a results log"},
      {"time\tfirst name\tlast name\tright\ttried\tmissed\ncut\n", "is damaged: line 2"},
      {"time\tfirst name\tlast name\tright\ttried\tmissed\n2026\tA\tB\t0\t1\tGold Foil\n",
       "can be made from the lists any more"},
  };
  start(classcations, classanions);
  for (const auto& [bytes, says] : cases) {
    SCOPED_TRACE(says);
    writebytes(dir / "results.tsv", bytes);
    screen.messageboxes.clear();
    // Only the choice of file is scripted. The refusal has to come before the dialog that asks for
    // the number of questions.
    screen.answerdialog([&](TDialogRun& run) {
      run.select(102, "results.tsv");
      run.click(id_ok);
    });
    screen.answermessagebox(id_ok);
    screen.choosemenu(*window, cmclassmisses);
    // The boxes were cleared at the start of this pass, so exactly one means the case was refused
    // once, with the outcome and the reason in the same message.
    ASSERT_EQ(screen.messageboxes.size(), 1u);
    EXPECT_NE(screen.messageboxes[0].text.find("No quiz was made."), std::string::npos);
    EXPECT_NE(screen.messageboxes[0].text.find(says), std::string::npos)
        << screen.messageboxes[0].text;
    EXPECT_FALSE(screen.state(window->quizdesk().headingwindow()).visible);
  }
}

}  // namespace
