// The road of a quiz on the scripted screen: Quiz New with its limits, the heading editor,
// the quiz window, Print and Don't Print with the save question, Save As, Quiz Open and
// the Open dialog's Delete.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tests/quizfixture.h"
#include "data/testing/faultyfilesystem.h"
#include "platform/filedialog.h"
#include "quiz/generate.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"
#include "quiz/quizfile.h"
#include "quiz/quizfiledialog.h"

namespace {

// Drives the quiz part of the main window from menu command to file, printout or message box, and
// then checks what the scripted screen recorded. A test writes its files into the folder, starts
// the window, queues the answers to the coming dialogs and message boxes, and then gives the menu
// command that uses them up. The answers must be queued first, because the command runs the whole
// exchange before it returns. The helpers here reach the quiz window through the desk and give its
// two menu commands; the fixtures further down add opening a file and deleting one from the Open
// dialog.
class QuizRoad : public QuizWindowTest {
 protected:
  TQuizWindow& quizwindow() { return window->quizdesk().quizwindow(); }
  const TScriptedWindow& quizstate() { return screen.state(quizwindow()); }
  void print() { screen.choosemenu(quizwindow(), 1); }
  void dontprint() { screen.choosemenu(quizwindow(), 2); }
  std::filesystem::path heading() const { return dir / "KELVORA.HED"; }
  // Answers the Save As dialog with a name typed in the listed folder.
  void saveasname(const std::string& name) {
    // The name is joined to the test's folder, so the dialog gets a full path; "sub/one" therefore
    // lands in a subfolder of it.
    screen.answerdialog(TScriptedPlatform::choosefile((dir / name).string()));
  }
};

// --- the limit prompt ---

struct LimitCase {
  // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
  // and underscores, as GoogleTest demands.
  const char* name;
  // The limits are kept as typed text, since spaces, signs and "$" are what the cases try out.
  std::string cation, anion;
  bool accepted;
  // The numbers the typed text must come to. Refused cases leave them at 0, and the test does not
  // read them there.
  int16_t cationlimit = 0, anionlimit = 0;
  // GoogleTest's fallback would print the raw bytes, padding included.
  friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class Limits : public QuizRoad, public ::testing::WithParamInterface<LimitCase> {};

// Twelve cations and two anions, so that "$A" (10) names a cation that exists.
TEST_P(Limits, AreAcceptedOnlyWithinTheLists) {
  const LimitCase& c = GetParam();
  TSymbolWindow& w = start(ions(12), someanions);
  // Control 101 takes the cation limit and control 102 the anion limit. This answer serves the
  // first showing of the prompt.
  screen.answerdialog(TScriptedPlatform::ok({{101, c.cation}, {102, c.anion}}));
  // A refused limit needs two more answers: OK to the warning, then a way out of the prompt that
  // comes back. Without the Cancel the second showing would have no answer.
  if (!c.accepted) {
    screen.answermessagebox(id_ok);
    screen.answerdialog([](TDialogRun& run) { run.click(id_cancel); });
  }
  screen.choosemenu(w, cmnew);
  EXPECT_EQ(screen.dialogs.at(0).found, "HIGHEST");
  // Both fields start out empty, so the texts seen in the second showing can come from nowhere but
  // the first answer.
  EXPECT_EQ(screen.dialogs.at(0).opentexts.at(101), "");
  EXPECT_EQ(screen.dialogs.at(0).opentexts.at(102), "");
  if (c.accepted) {
    EXPECT_TRUE(screen.messageboxes.empty());
    // The first N cations and the first M anions, the smaller of the two questions.
    EXPECT_EQ(w.quizdesk().selection(), TSelection::highest(c.cationlimit, c.anionlimit));
    EXPECT_TRUE(screen.state(w.quizdesk().headingwindow()).visible);
    return;
  }
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, outofrange);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  EXPECT_EQ(screen.messageboxes[0].owner, &w);
  // The dialog comes back with what the teacher typed.
  ASSERT_EQ(screen.dialogs.size(), 2u);
  EXPECT_EQ(screen.dialogs[1].opentexts.at(101), c.cation);
  EXPECT_EQ(screen.dialogs[1].opentexts.at(102), c.anion);
  EXPECT_FALSE(screen.state(w.quizdesk().headingwindow()).visible);
}

// The cases sit on both sides of the list lengths: 12 and 2 pass, 13 cations or 3 anions do not.
// Leading spaces and a plus sign are accepted, while a space after the number is refused, so "  3"
// gives 3 but "1 " gives a warning.
INSTANTIATE_TEST_SUITE_P(QuizNew, Limits,
                         ::testing::Values(LimitCase{"ListLengths", "12", "2", true, 12, 2},
                                           LimitCase{"LeadingSpaces", "  3", "1", true, 3, 1},
                                           LimitCase{"PlusSign", "+4", "+2", true, 4, 2},
                                           LimitCase{"DollarA", "$A", "1", true, 10, 1},
                                           LimitCase{"OneBeyondCations", "13", "1", false},
                                           LimitCase{"OneBeyondAnions", "1", "3", false},
                                           LimitCase{"Zero", "0", "1", false},
                                           LimitCase{"Negative", "1", "-1", false},
                                           LimitCase{"Empty", "", "1", false},
                                           LimitCase{"TrailingSpace", "1 ", "1", false},
                                           LimitCase{"Words", "one", "two", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Quiz New and the heading editor ---

// The main window's children of kind W.
template <class W>
std::vector<W*> childrenof(const TWindow& w) {
  // The children come as base pointers, so the cast picks out the wanted kind. The pointers handed
  // back are borrowed from the parent and must not be deleted.
  std::vector<W*> out;
  for (TWindowsObject* child : w.children())
    if (auto* found = dynamic_cast<W*>(child)) out.push_back(found);
  return out;
}

// Start-up makes neither window: Quiz New makes the heading editor, the first quiz shown makes
// the quiz window, and each is made once.
TEST_F(QuizRoad, ChildWindowsAreMadeWhenTheQuizFirstNeedsThem) {
  // Written before the window starts, so that the editor has a text to load.
  writebytes(heading(), "Unit 1");
  TSymbolWindow& w = start();
  // The children are searched instead of asking the desk for its windows: other tests call
  // headingwindow() before any Quiz New and still get a window, so that accessor could not show
  // that none was made.
  EXPECT_TRUE(childrenof<THeadingWindow>(w).empty());
  EXPECT_TRUE(childrenof<TQuizWindow>(w).empty());

  newquiz("3", "2");
  ASSERT_EQ(childrenof<THeadingWindow>(w).size(), 1u);
  EXPECT_TRUE(childrenof<TQuizWindow>(w).empty()) << "no quiz to show yet";
  THeadingWindow& h = *childrenof<THeadingWindow>(w).front();
  EXPECT_EQ(h.Attr.Style, ws_maximize);
  EXPECT_EQ(screen.state(h).menu, "Menu_3");
  EXPECT_EQ(screen.state(h).caption, "Quiz Heading - KELVORA.HED");
  EXPECT_EQ(screen.state(h).editortext, "Unit 1");
  EXPECT_TRUE(screen.state(h).visible);
  // The heading window lets its text go without a question, although it is an editor with a text
  // in it.
  EXPECT_TRUE(h.canclear());

  done();
  ASSERT_EQ(childrenof<TQuizWindow>(w).size(), 1u);
  TQuizWindow& q = *childrenof<TQuizWindow>(w).front();
  EXPECT_EQ(q.Attr.Style, ws_overlapped | ws_vscroll);
  EXPECT_EQ(screen.state(q).menu, "Menu_4");
  EXPECT_EQ(screen.state(q).caption, "Untitled");
  EXPECT_TRUE(screen.state(q).visible);
  // The window holds the desk's own collection and not a copy, so what it draws is what the desk
  // prints and saves.
  EXPECT_EQ(q.thequiz.get(), &w.quizdesk().quiz());
  ASSERT_NE(q.Scroller, nullptr);
  EXPECT_EQ(q.Scroller->XUnit, 8);
  EXPECT_EQ(q.Scroller->YUnit, 15);
  EXPECT_FALSE(screen.state(h).visible);

  // Don't Print asks whether to save a quiz that has no file yet; No lets it be put away without
  // Save As.
  screen.answermessagebox(id_no);
  dontprint();
  // A second round through both commands would leave two children of a kind if either window were
  // made anew.
  newquiz("3", "2");
  done();
  EXPECT_EQ(childrenof<THeadingWindow>(w).size(), 1u);
  EXPECT_EQ(childrenof<TQuizWindow>(w).size(), 1u);
  screen.answermessagebox(id_no);
  dontprint();
}

// A quiz opened first of all makes the quiz window with the file's name as its caption.
TEST_F(QuizRoad, AQuizOpenedBeforeAnyNewMakesTheQuizWindowWithItsName) {
  // The caption is compared with this same string later, so the full path is kept and not just the
  // file's name.
  const std::string file = (dir / "first.quz").string();
  ASSERT_TRUE(
      savequizfile(file, *quizof({{"Saved", false}, {"NaCl", true}}), defaultfilesystem()).ok());
  TSymbolWindow& w = start();
  screen.answerdialog(TScriptedPlatform::choosefile(file));
  screen.choosemenu(w, cmopen);
  ASSERT_EQ(childrenof<TQuizWindow>(w).size(), 1u);
  EXPECT_EQ(screen.state(*childrenof<TQuizWindow>(w).front()).caption, file);
  // Opening a file needs no heading, so the editor is still not made.
  EXPECT_TRUE(childrenof<THeadingWindow>(w).empty());
}

TEST_F(QuizRoad, NewShowsTheLastHeadingAndCaptionsTheQuizUntitledAtOnce) {
  writebytes(heading(), "Chemistry 101\r\nName:");
  TSymbolWindow& w = start();
  ASSERT_TRUE(
      savequizfile(dir / "old.quz", *quizof({{"Old", false}, {"NaCl", true}}), defaultfilesystem())
          .ok());
  // An opened file gives the quiz window a caption other than "Untitled"; without it the later
  // change of caption could not be seen.
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "old.quz").string()));
  screen.choosemenu(w, cmopen);
  ASSERT_EQ(quizstate().caption, (dir / "old.quz").string());

  // No done() follows, so the checks below see the state between the limit prompt and the heading:
  // the limits, the file name and the caption are already new, while the lines are still those of
  // the opened file.
  newquiz("2", "1");
  EXPECT_EQ(w.quizdesk().selection().cationreach(), 2);
  EXPECT_EQ(w.quizdesk().selection().anionreach(), 1);
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
  EXPECT_EQ(quizstate().caption, "Untitled");
  const TScriptedWindow& h = screen.state(w.quizdesk().headingwindow());
  EXPECT_TRUE(h.visible);
  EXPECT_TRUE(h.maximized);
  EXPECT_EQ(h.editortext, "Chemistry 101\r\nName:");
  EXPECT_EQ(screen.focus(), &w.quizdesk().headingwindow());
  // The quiz waits for the heading.
  EXPECT_EQ(linesof(w.quizdesk().quiz()), (Lines{{"Old", false}, {"NaCl", true}}));
}

TEST_F(QuizRoad, CancelAfterWarningsLeavesLimitsFileAndQuizAlone) {
  TSymbolWindow& w = start();
  makequiz("First");
  // A copy of the lines, taken before the refused limits, to compare with afterwards.
  const Lines before = linesof(w.quizdesk().quiz());
  // Gives the desk a name that no other step here would set, so that a reset to "Untitled" would
  // show.
  w.quizdesk().setfilename("kept.quz");
  // One limit is a number beyond the list and the other no number at all. Each costs one dialog
  // answer and one OK to the warning.
  for (const char* bad : {"9", "x"}) {
    screen.answerdialog(TScriptedPlatform::ok({{101, bad}, {102, "1"}}));
    screen.answermessagebox(id_ok);
  }
  // The third showing is cancelled, which must undo nothing and set nothing.
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmnew);
  EXPECT_EQ(screen.messageboxes.size(), 2u);
  ASSERT_EQ(screen.dialogs.size(), 4u);  // the first quiz's limits, then three rounds
  // The prompt opens with the text of the latest attempt, "x", and not with the "9" before it.
  EXPECT_EQ(screen.dialogs[3].opentexts.at(101), "x");
  // The first quiz was made with limits 3 and 2, and these still stand.
  EXPECT_EQ(w.quizdesk().selection().cationreach(), 3);
  EXPECT_EQ(w.quizdesk().selection().anionreach(), 2);
  EXPECT_EQ(w.quizdesk().quizfilename(), "kept.quz");
  EXPECT_EQ(linesof(w.quizdesk().quiz()), before);
  EXPECT_FALSE(screen.state(w.quizdesk().headingwindow()).visible);
}

// The editor's lines become the quiz's heading: an empty editor one empty line, a final line
// break one more empty line. The heading file holds the editor's text exactly.
TEST_F(QuizRoad, DoneMakesTheQuizFromTheEditorsLinesAndSavesThem) {
  const struct {
    std::string text;
    std::vector<std::string> heading;
  } cases[] = {
      {"", {""}},
      {"Quiz 12", {"Quiz 12"}},
      {"Quiz 12\r\nName:", {"Quiz 12", "Name:"}},
      {"Quiz 12\r\nName:\r\n", {"Quiz 12", "Name:", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The case before this one left its heading in the file, which the new window would load; the
    // editor must start empty.
    std::filesystem::remove(heading());
    TSymbolWindow& w = start();
    ASSERT_EQ(screen.state(w.quizdesk().headingwindow()).editortext, "") << "no heading file yet";
    makequiz(c.text);
    // Made on the first Done, an empty heading too.
    EXPECT_TRUE(std::filesystem::is_regular_file(heading()));
    EXPECT_EQ(readbytes(heading()), c.text);
    const Lines lines = linesof(w.quizdesk().quiz());
    const std::size_t n = c.heading.size();
    // Behind the n heading lines come 6 fixed lines and 3 for each question. Limits 3 and 2 give 2
    // questions, so "Quiz 12\r\nName:\r\n" with its 3 heading lines makes 3 + 6 + 6 = 15.
    ASSERT_EQ(lines.size(), n + 6 + 3 * 2);
    // The flag beside a line's text is true for a question and false for other lines, so no
    // heading line may carry it.
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(lines[i], std::pair(c.heading[i], false));
    EXPECT_EQ(lines[n], std::pair(std::string(" "), false));
    EXPECT_EQ(lines[n + 1].first, formulatitle);
    // The first question stands right behind the 3 lines that follow the heading, so it is at
    // index 4 when the heading is one line.
    EXPECT_TRUE(lines[n + 3].second);
    // One pair is chosen per question, and the smaller limit, 2, sets the number of questions.
    EXPECT_EQ(w.quizdesk().choices().Count(), 2);
    EXPECT_FALSE(screen.state(w.quizdesk().headingwindow()).visible);
    EXPECT_TRUE(quizstate().visible);
    EXPECT_TRUE(quizstate().maximized);
    EXPECT_EQ(screen.focus(), &quizwindow());
    EXPECT_TRUE(screen.messageboxes.empty());
  }
}

TEST_F(QuizRoad, TheHeadingLastsFromQuizToQuizAndFromRunToRun) {
  TSymbolWindow& first = start();
  makequiz("Unit 3 test\r\n");
  // Put away unsaved: the heading must outlast the quiz it was typed for.
  screen.answermessagebox(id_no);
  dontprint();
  newquiz("1", "1");
  // The final line break comes back too; dropping it would cost the next quiz its last, empty
  // heading line.
  EXPECT_EQ(screen.state(first.quizdesk().headingwindow()).editortext, "Unit 3 test\r\n");
  // Edits after the last Done are not asked about; closing the program keeps them, as Done
  // and the editor's own close do.
  screen.typeeditor(first.quizdesk().headingwindow(), "kept");
  // No message box answer is queued here, so closing has to agree without asking.
  EXPECT_TRUE(first.canclose());
  // Ends the first run. The reference "first" points into the window destroyed here and must not
  // be used below this line.
  window.reset();
  EXPECT_EQ(readbytes(heading()), "Unit 3 test\r\nkept");
  TSymbolWindow& second = start();
  EXPECT_EQ(screen.state(second.quizdesk().headingwindow()).editortext, "Unit 3 test\r\nkept");
}

TEST_F(QuizRoad, AHeadingThatCannotBeSavedIsReportedAndTheQuizIsMadeAllTheSame) {
  TSymbolWindow& w = start();
  // Made after the window has started, so that it is the saving and not the start that meets the
  // obstacle.
  std::filesystem::create_directory(heading());  // a folder where the file would go
  newquiz("3", "2");
  screen.seteditor(w.quizdesk().headingwindow(), "Quiz 4");
  // Queued before done(), because the warning comes up while Done is still being carried out.
  screen.answermessagebox(id_ok);
  done();
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  EXPECT_NE(screen.messageboxes[0].text.find("The heading could not be saved"), std::string::npos);
  EXPECT_NE(screen.messageboxes[0].text.find("KELVORA.HED"), std::string::npos);
  // The heading is taken from the editor's text and not read back from the file, so the failed
  // save does not cost the quiz its first line.
  EXPECT_EQ(linesof(w.quizdesk().quiz()).at(0), std::pair(std::string("Quiz 4"), false));
  EXPECT_TRUE(quizstate().visible);
}

// The heading is the program's own file: a link that leads it out of the folder is left as
// it is, and the file it leads to too.
TEST_F(QuizRoad, AHeadingThatIsALinkOutOfTheFolderIsNotWrittenAndTheQuizIsMade) {
  const std::filesystem::path outside = makefolder("kelvora-elsewhere-");
  // An empty path means the second folder could not be made; going on would then write "notes"
  // relative to the current folder.
  ASSERT_FALSE(outside.empty());
  writebytes(outside / "notes", "the teacher's notes\r\n");
  std::filesystem::create_symlink(outside / "notes", heading());
  TSymbolWindow& w = start();
  newquiz("3", "2");
  screen.seteditor(w.quizdesk().headingwindow(), "Quiz 4");
  screen.answermessagebox(id_ok);
  done();
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  // The whole text is compared: the first sentence says what became of the quiz, and the part
  // after the blank line why the file was not written. The target is put through weakly_canonical
  // because the temporary folder may itself be reached through a link, and the message names the
  // resolved path.
  EXPECT_EQ(screen.messageboxes[0].text,
            "The heading could not be saved; the quiz is made from it all the same.\n\nCannot "
            "save " +
                heading().string() + ": it is a link to " +
                std::filesystem::weakly_canonical(outside / "notes").string() +
                " outside the program's folder.");
  // Neither the link's target nor the link itself may change; replacing the link by a plain file
  // would leave the target whole but still be wrong.
  EXPECT_EQ(readbytes(outside / "notes"), "the teacher's notes\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(heading()));
  EXPECT_EQ(linesof(w.quizdesk().quiz()).at(0), std::pair(std::string("Quiz 4"), false));
  // Counts the entries of the outside folder: "notes" must still be alone there, with no
  // half-written or temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside),
                          std::filesystem::directory_iterator()),
            1);
  std::filesystem::remove_all(outside);
}

TEST_F(QuizRoad, AQuizTooLongForACollectionIsAWarningAndNothingChanges) {
  TSymbolWindow& w = start();
  newquiz("3", "2");
  std::string lines;
  // Each line break adds one heading line to the empty one that is always there, so the heading
  // has MaxCollectionSize + 1 lines and is too long before any question is added.
  for (int i = 0; i < MaxCollectionSize; ++i) lines += "\r\n";
  screen.seteditor(w.quizdesk().headingwindow(), lines);
  screen.answermessagebox(id_ok);
  done();
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  // rfind with a start position of 0 can match nowhere but at the beginning, so this tests how the
  // text starts and leaves the numbers in it free.
  EXPECT_EQ(screen.messageboxes[0].text.rfind("This quiz would have", 0), 0u)
      << screen.messageboxes[0].text;
  // No quiz was made before, so an unchanged collection is an empty one; a quiz cut off at the
  // limit would leave lines here.
  EXPECT_EQ(w.quizdesk().quiz().Count(), 0);
  EXPECT_FALSE(quizstate().visible);
  EXPECT_EQ(screen.focus(), &w);
}

// Quiz Open between Quiz New and Done: the quiz made from the heading is a new one, not the
// opened file, so it is captioned "Untitled" and offered for saving; the file is untouched.
TEST_F(QuizRoad, AQuizOpenedWhileTheHeadingIsEditedLeavesTheNewQuizUntitled) {
  TSymbolWindow& w = start();
  ASSERT_TRUE(
      savequizfile(dir / "old.quz", *quizof({{"Old", false}, {"NaCl", true}}), defaultfilesystem())
          .ok());
  // The bytes are kept to show later that printing and dismissing the new quiz did not write to
  // the file opened in between.
  const std::string oldbytes = readbytes(dir / "old.quz");
  newquiz("3", "2");
  screen.answerdialog(TScriptedPlatform::choosefile((dir / "old.quz").string()));
  screen.choosemenu(w, cmopen);
  // At this point the desk does carry the opened file's name, which Done must take away again.
  ASSERT_EQ(w.quizdesk().quizfilename(), (dir / "old.quz").string());
  screen.seteditor(w.quizdesk().headingwindow(), "New quiz");
  done();
  EXPECT_EQ(linesof(w.quizdesk().quiz()).at(0), std::pair(std::string("New quiz"), false));
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
  EXPECT_EQ(quizstate().caption, "Untitled");
  // OK is for the printer question and No for the save question.
  screen.answermessagebox(id_ok);
  screen.answermessagebox(id_no);
  print();
  // Two boxes mean that the save question was asked. With the opened file's name left on the desk
  // it would have been skipped, as it is for a quiz that has a file.
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].text, "Do you want to save the quiz?");
  EXPECT_EQ(readbytes(dir / "old.quz"), oldbytes);
}

// --- printing and dismissing ---

TEST_F(QuizRoad, PrintWithOkPrintsTheQuizAsksToSaveANewOneAndHides) {
  TSymbolWindow& w = start();
  makequiz("Quiz 1");
  screen.answermessagebox(id_ok);
  screen.answermessagebox(id_no);
  print();
  ASSERT_EQ(screen.printouts.size(), 1u);
  // The printout must be exactly what printquiz() makes of the desk's lines. The next check ties
  // its beginning to a literal text, so that a mistake inside printquiz() cannot hide on both
  // sides.
  EXPECT_EQ(screen.printouts[0], printquiz(w.quizdesk().quiz()));
  EXPECT_EQ(screen.printouts[0].rfind("Quiz 1\r\n \r\n", 0), 0u);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[0].text, "Make sure your printer is ready.");
  EXPECT_EQ(screen.messageboxes[0].caption, "Information");
  EXPECT_EQ(screen.messageboxes[0].flags, 33u);
  EXPECT_EQ(screen.messageboxes[0].owner, &w);
  EXPECT_EQ(screen.messageboxes[1].text, "Do you want to save the quiz?");
  EXPECT_EQ(screen.messageboxes[1].caption, "Information");
  EXPECT_EQ(screen.messageboxes[1].flags, 36u);
  EXPECT_EQ(w.quizdesk().reply(), id_no);
  // The one dialog is the limit prompt of Quiz New.
  EXPECT_TRUE(screen.dialogs.size() == 1u) << "no Save As after No";
  EXPECT_FALSE(quizstate().visible);
  // One heading line, 6 fixed lines and 3 for each of the 2 questions give 13. Don't Print, in
  // contrast, empties the collection.
  EXPECT_EQ(w.quizdesk().quiz().Count(), 1 + 6 + 3 * 2) << "the lines stay after printing";
  EXPECT_EQ(screen.focus(), &w);
}

TEST_F(QuizRoad, PrintWithCancelPrintsNothingAndKeepsTheQuizShown) {
  TSymbolWindow& w = start();
  makequiz("Quiz 1");
  // Just one answer is queued: after Cancel neither the save question nor any other box may come.
  screen.answermessagebox(id_cancel);
  print();
  EXPECT_TRUE(screen.printouts.empty());
  EXPECT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_TRUE(quizstate().visible);
  EXPECT_EQ(w.quizdesk().quiz().Count(), 13);
}

// A printout the teacher ended on its way (No to the PDF offered instead) is no failure:
// no Warning, and the quiz goes on to the save question and is put away.
TEST_F(QuizRoad, APrintoutTheTeacherEndedSaysNothingMoreThenTheQuizIsOfferedAndHidden) {
  TSymbolWindow& w = start();
  makequiz("Quiz 1");
  // Makes the scripted printer put this question in the middle of the printout.
  screen.printerasks = "Save the printout as a PDF instead?";
  // Three answers in the order of the boxes: OK to the printer question, No to the PDF, No to
  // saving.
  screen.answermessagebox(id_ok);
  screen.answermessagebox(id_no);
  screen.answermessagebox(id_no);
  print();
  // Cleared so that a later printout on this screen would not be asked about.
  screen.printerasks.reset();
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[1].text, "Save the printout as a PDF instead?");
  EXPECT_EQ(screen.messageboxes[1].owner, &w);
  EXPECT_EQ(screen.messageboxes[2].text, "Do you want to save the quiz?");
  EXPECT_FALSE(quizstate().visible);
}

TEST_F(QuizRoad, APrintoutThatFailsIsReportedThenTheQuizIsOfferedAndHidden) {
  TSymbolWindow& w = start();
  makequiz("Quiz 1");
  // Makes opening the printer fail, so the printout ends before any text is sent.
  screen.printeropenfails = true;
  screen.answermessagebox(id_ok);
  // This OK belongs to the failure warning, which comes between the printer question and the save
  // question.
  screen.answermessagebox(id_ok);
  screen.answermessagebox(id_no);
  print();
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[1].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[1].text.rfind("The quiz could not be printed.", 0), 0u);
  // The warning names the port that could not be opened.
  EXPECT_NE(screen.messageboxes[1].text.find("LPT1"), std::string::npos);
  EXPECT_EQ(screen.messageboxes[2].text, "Do you want to save the quiz?");
  EXPECT_FALSE(quizstate().visible);
  // A failed printout frees no lines, just as a successful one does not.
  EXPECT_EQ(w.quizdesk().quiz().Count(), 13);
}

TEST_F(QuizRoad, DontPrintAsksBeforeTheLinesAreFreedSoYesSavesTheWholeQuiz) {
  TSymbolWindow& w = start();
  makequiz("Quiz 2\r\nName:");
  // Copied now, because Don't Print empties the collection and nothing would be left to compare
  // with.
  const Lines shown = linesof(w.quizdesk().quiz());
  screen.answermessagebox(id_yes);
  saveasname("kept");
  // The save question must come before the lines are freed. In the other order Yes would find an
  // empty quiz, for which saveas() opens no dialog.
  dontprint();
  EXPECT_EQ(screen.messageboxes.at(0).text, "Do you want to save the quiz?");
  EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "kept.quz").string());
  PCollection saved;
  // The flag "replaced" tells that "saved" was given a collection; without it the pointer could
  // not be followed in the next line.
  ASSERT_TRUE(loadquizfile(dir / "kept.quz", saved, defaultfilesystem()).replaced);
  EXPECT_EQ(linesof(*saved), shown);
  EXPECT_EQ(w.quizdesk().quiz().Count(), 0);
  EXPECT_FALSE(quizstate().visible);
  EXPECT_EQ(screen.focus(), &w);
  EXPECT_TRUE(screen.printouts.empty());
}

// --- Save As ---

TEST_F(QuizRoad, SaveAsForcesQuzAndCutsTheNameToEight) {
  // The extension is taken off, the rest cut to eight characters and ".quz" put on:
  // "abcdefghijk.txt" becomes "abcdefghijk", then "abcdefgh", then "abcdefgh.quz".
  const struct {
    std::string typed, file;
  } cases[] = {
      {"test.txt", "test.quz"},        {"test", "test.quz"},
      {"test.quz", "test.quz"},        {"abcdefghijk.txt", "abcdefgh.quz"},
      {"abcdefghijk", "abcdefgh.quz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Several cases end in the same file. One left over from an earlier case would bring up the
    // overwrite question, for which no answer is queued.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".quz") std::filesystem::remove(entry.path());
    TSymbolWindow& w = start();
    makequiz("Quiz");
    screen.answermessagebox(id_yes);
    saveasname(c.typed);
    dontprint();
    EXPECT_EQ(screen.dialogs.back().found, "FILESAVE");
    // Control 100 is the name field. It opens empty instead of showing "Untitled", which stands
    // for having no name.
    EXPECT_EQ(screen.dialogs.back().opentexts.at(100), "") << "a new quiz has no name yet";
    EXPECT_EQ(w.quizdesk().quizfilename(), (dir / c.file).string());
    EXPECT_TRUE(std::filesystem::exists(dir / c.file));
    // The name as typed must not appear on disk beside the real one, unless the two are the same,
    // as with "test.quz".
    EXPECT_FALSE(std::filesystem::exists(dir / c.typed) && c.typed != c.file);
    EXPECT_EQ(quizstate().caption, "Untitled") << "saving leaves the caption";
  }
}

TEST_F(QuizRoad, OverwriteIsAskedBeforeTheSpaceTest) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  // "two words" has nine characters and is cut to "two word", so this is the file the typed name
  // leads to.
  writebytes(dir / "two word.quz", "old");
  screen.answermessagebox(id_yes);  // save?
  // The name fails both tests at once: its file exists and it holds a space. The order of the
  // boxes then shows which test is made first.
  saveasname("two words");
  screen.answermessagebox(id_yes);  // overwrite?
  screen.answermessagebox(id_ok);   // no spaces
  screen.answerdialog(TScriptedPlatform::cancel());
  dontprint();
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[1].text, "File Already Exists.  Overwrite?");
  EXPECT_EQ(screen.messageboxes[1].caption, "Information");
  EXPECT_EQ(screen.messageboxes[1].flags, 36u);
  EXPECT_EQ(screen.messageboxes[2].text, "You may not use a space in a file name!!");
  EXPECT_EQ(screen.messageboxes[2].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[2].flags, 48u);
  // Yes to the overwrite question must not write anything before the name has passed the space
  // test as well.
  EXPECT_EQ(readbytes(dir / "two word.quz"), "old");
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled") << "Cancel after the warning";
}

TEST_F(QuizRoad, ANameWithASpaceIsRefusedAndNothingIsWritten) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  screen.answermessagebox(id_yes);
  // Unlike in the test before, no "two word.quz" exists, so the warning about the space follows
  // the save question directly.
  saveasname("two words");
  screen.answermessagebox(id_ok);
  saveasname("two");
  dontprint();
  EXPECT_EQ(screen.messageboxes.at(1).text, "You may not use a space in a file name!!");
  ASSERT_EQ(screen.dialogs.size(), 3u);  // limits, then Save As twice
  // The dialog comes back with the name as it was typed, not with the eight characters it was cut
  // to.
  EXPECT_EQ(screen.dialogs[2].opentexts.at(100), "two words") << "the name chosen last";
  EXPECT_FALSE(std::filesystem::exists(dir / "two word.quz"));
  EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "two.quz").string());
}

TEST_F(QuizRoad, ANameWithAControlCharacterIsRefusedAsASpaceIs) {
  for (const std::string bad : {"two\nlines", "tab\there", "cr\rhere", "bell\a"}) {
    SCOPED_TRACE(bad);
    // The case before saved under this name, and the overwrite question would come up if the file
    // stayed.
    std::filesystem::remove(dir / "good.quz");
    TSymbolWindow& w = start();
    // The screen and its record last through all cases, so the count of boxes below has to start
    // from zero each time.
    screen.messageboxes.clear();
    makequiz("Quiz");
    screen.answermessagebox(id_yes);
    saveasname(bad);
    screen.answermessagebox(id_ok);
    saveasname("good");
    dontprint();
    ASSERT_EQ(screen.messageboxes.size(), 2u);
    // Control characters share the message for spaces, although none of these names holds a space.
    EXPECT_EQ(screen.messageboxes[1].text, "You may not use a space in a file name!!");
    EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "good.quz").string());
    // Goes through the folder itself, so a file with such a character is found whatever form its
    // name was given.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find_first_of("\n\t\r\a"), std::string::npos)
          << entry.path();
  }
}

// The program's names are Windows-1252 text; the system's are UTF-8.
TEST_F(QuizRoad, ANameGoesToDiskInUtf8AndTheOpenDialogListsAndOpensIt) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  const Lines shown = linesof(w.quizdesk().quiz());
  screen.answermessagebox(id_yes);
  // The byte E9 is an accented e in Windows-1252. In UTF-8 the same letter is the two bytes C3 A9,
  // which is what the folder must show.
  saveasname("jos\xE9");
  dontprint();
  // The desk keeps the name in the program's own encoding; the conversion belongs to the way to
  // the disk.
  EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "jos\xE9.quz").string());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "jos\xC3\xA9.quz"));
  EXPECT_FALSE(std::filesystem::exists(dir / "jos\xE9.quz"));

  std::vector<std::string> listed;
  screen.answerdialog([&](TDialogRun& run) {
    // A folder typed as the name and confirmed with OK is listed, and the dialog stays open; the
    // second OK, with a file picked, closes it.
    run.settext(id_fname, dir.string());
    run.click(id_ok);
    listed = run.list(id_flist);
    run.select(id_flist, "jos\xE9.quz");
    run.click(id_ok);
  });
  screen.choosemenu(w, cmopen);
  // The listed name is back in Windows-1252, so picking it has to be converted once more to find
  // the file.
  EXPECT_EQ(listed, std::vector<std::string>{"jos\xE9.quz"});
  EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "jos\xE9.quz").string());
  EXPECT_EQ(linesof(w.quizdesk().quiz()), shown);
  EXPECT_TRUE(quizstate().visible);
}

TEST_F(QuizRoad, ALinkToNothingIsNoFileToOverwriteAndTheSaveMakesItsTarget) {
  // The link's target is relative, so it is looked up in the folder the link lies in. It does not
  // exist yet.
  std::filesystem::create_symlink("target.quz", dir / "gone.quz");
  TSymbolWindow& w = start();
  makequiz("Quiz");
  screen.answermessagebox(id_yes);
  saveasname("gone");
  dontprint();
  // The one box is the save question.
  ASSERT_EQ(screen.messageboxes.size(), 1u) << "no overwrite question";
  EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "gone.quz").string());
  // The link must stay a link: the save goes through it and makes the target instead of putting a
  // plain file in its place.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "gone.quz"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "target.quz"));
}

TEST_F(QuizRoad, ANameThatIsOnlyAnExtensionBeepsAndTheDialogComesBack) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  screen.answermessagebox(id_yes);
  // With the extension taken off nothing is left of ".txt", and adding ".quz" would give a file
  // without a name of its own.
  saveasname(".txt");
  saveasname("real");
  dontprint();
  EXPECT_EQ(screen.beeps, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / ".quz"));
  EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "real.quz").string());
}

TEST_F(QuizRoad, OverwriteNoBringsTheDialogBackAndYesOverwrites) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  // Its text is no quiz, so the file can be loaded below just if it was really overwritten.
  writebytes(dir / "test.quz", "old bytes");
  screen.answermessagebox(id_yes);
  saveasname("test");
  // No must lead back to the dialog and not out of Save As, so that the next answer finds a dialog
  // to answer.
  screen.answermessagebox(id_no);
  saveasname("test");
  screen.answermessagebox(id_yes);
  // The lines are copied before Don't Print frees them.
  const Lines shown = linesof(w.quizdesk().quiz());
  dontprint();
  // Dialog 0 is the limit prompt, 1 the first Save As and 2 the second, which opens with the name
  // typed before.
  EXPECT_EQ(screen.dialogs.at(2).opentexts.at(100), "test");
  EXPECT_EQ(w.quizdesk().reply(), id_yes);
  PCollection saved;
  ASSERT_TRUE(loadquizfile(dir / "test.quz", saved, defaultfilesystem()).replaced);
  EXPECT_EQ(linesof(*saved), shown);
}

TEST_F(QuizRoad, CancelInSaveAsLeavesUntitledAndWritesNothing) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  screen.answermessagebox(id_yes);
  screen.answerdialog(TScriptedPlatform::cancel());
  dontprint();
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
  // Looks for any quiz file at all, as a file under an unexpected name would also be wrong. The
  // heading file lies in this folder too and is passed over by its extension.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().extension(), ".quz") << entry.path();
}

TEST_F(QuizRoad, ASaveThatFailsIsReportedAndTheTeacherCanTryAgain) {
  TSymbolWindow& w = start();
  makequiz("Quiz");
  std::filesystem::create_directory(dir / "test.quz");  // cannot be replaced by a file
  screen.answermessagebox(id_yes);
  saveasname("test");
  // The folder counts as something that exists, so the overwrite question comes before the attempt
  // to save.
  screen.answermessagebox(id_yes);  // overwrite
  screen.answermessagebox(id_ok);   // the failure
  saveasname("other");
  dontprint();
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[2].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[2].text.rfind("The quiz was not saved.", 0), 0u);
  EXPECT_NE(screen.messageboxes[2].text.find("test.quz"), std::string::npos);
  // After a failed save the field shows the name with its forced extension, whereas after No to
  // overwriting it still shows "test" as typed.
  EXPECT_EQ(screen.dialogs.at(2).opentexts.at(100), "test.quz") << "back with the path tried";
  EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "other.quz").string());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "other.quz"));
}

// Quiz files and the heading go through the main window's file system, as the ion lists do,
// so a disk that fills up reaches them too and is reported for the file it hit.
TEST_F(QuizRoad, AFullDiskIsReportedForTheQuizFileAndForTheHeading) {
  TFaultyFileSystem files;
  writelists(somecations, someanions);
  // The window gets the file system whose faults the test can switch on, in place of the ordinary
  // one.
  TSymbolWindow& w = openfolder(files);
  makequiz("Quiz");
  // Switched on after the quiz is made, so that its heading is still saved. From here on every
  // write through this file system fails, the heading's below included.
  files.failwrite = ENOSPC;
  screen.answermessagebox(id_yes);  // save the quiz?
  saveasname("test");
  screen.answermessagebox(id_ok);  // the failure
  screen.answerdialog(TScriptedPlatform::cancel());
  dontprint();
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[1].text.rfind("The quiz was not saved.", 0), 0u);
  EXPECT_NE(screen.messageboxes[1].text.find("test.quz"), std::string::npos);
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
  // No empty or partial file may be left under the chosen name.
  EXPECT_FALSE(std::filesystem::exists(dir / "test.quz"));

  // Holds the heading saved with the first quiz, before the disk was full.
  const std::string before = readbytes(heading());
  // Queued ahead of makequiz(), which answers the limit prompt first: answers to message boxes and
  // to dialogs are matched by kind and not in one common order.
  screen.answermessagebox(id_ok);  // the heading's failure
  makequiz("Another heading");
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[2].caption, "Warning");
  EXPECT_NE(screen.messageboxes[2].text.find("KELVORA.HED"), std::string::npos);
  EXPECT_EQ(readbytes(heading()), before) << "the old heading stays whole";
  EXPECT_TRUE(quizstate().visible) << "the quiz is made all the same";
}

// The dialogs never move the program's folder: the heading and the ion lists stay there.
TEST_F(QuizRoad, AQuizSavedInAnotherFolderLeavesTheHeadingAndTheListsWhereTheyWere) {
  TSymbolWindow& w = start();
  std::filesystem::create_directory(dir / "sub");
  makequiz("First");
  screen.answermessagebox(id_yes);
  // The typed path leads out of the program's folder; whatever the program writes later under its
  // own names must not follow it there.
  saveasname("sub/one");
  dontprint();
  ASSERT_EQ(w.quizdesk().quizfilename(), (dir / "sub" / "one.quz").string());
  // Making a second quiz saves the heading again, now after the save in the subfolder.
  makequiz("Second");
  EXPECT_EQ(readbytes(heading()), "Second");
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "KELVORA.HED"));
  // Adding an ion takes two dialogs, and the change is written to the cation list at once, which
  // shows where the list is looked for.
  screen.answerdialog(TScriptedPlatform::ok({}, {101}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "lithium"}, {102, "Li"}, {103, "1"}}));
  screen.choosemenu(w, cmadd);
  EXPECT_NE(readbytes(catfile()).find("lithium"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "kelvora.cat"));
}

TEST_F(QuizRoad, AnEmptyQuizIsNotSaved) {
  TSymbolWindow& w = start();
  // Called directly, without the save question, so the refusal is seen to lie in saveas() itself.
  EXPECT_FALSE(w.quizdesk().saveas());
  EXPECT_TRUE(screen.dialogs.empty());
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
}

// --- Quiz Open ---

class QuizOpen : public QuizRoad {
 protected:
  void openfile(const std::filesystem::path& file) {
    // The answer must be queued before the menu command, which runs the dialog to its end.
    screen.answerdialog(TScriptedPlatform::choosefile(file.string()));
    screen.choosemenu(*window, cmopen);
  }
  // Text and question flag of each line: two plain lines, then two questions. The tests compare
  // the opened quiz with this list.
  const Lines saved = {{"Unit 2", false}, {" ", false}, {"K2Cr2O7", true}, {"Fe2O3", true}};
};

TEST_F(QuizOpen, ReplacesTheQuizAndTheCaptionAndPrintsWithoutTheSaveQuestion) {
  TSymbolWindow& w = start();
  makequiz("New quiz");
  ASSERT_TRUE(savequizfile(dir / "unit2.quz", *quizof(saved), defaultfilesystem()).ok());
  // Puts the first quiz away, so its save question is already in the record when the boxes are
  // counted at the end.
  screen.answermessagebox(id_no);
  dontprint();

  openfile(dir / "unit2.quz");
  EXPECT_EQ(screen.dialogs.back().found, "MYDIALOG");
  EXPECT_EQ(linesof(w.quizdesk().quiz()), saved);
  // Opening may give the desk another collection, and the window must then point to that one and
  // not to the freed or former one.
  EXPECT_EQ(quizwindow().thequiz.get(), &w.quizdesk().quiz());
  EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "unit2.quz").string());
  EXPECT_EQ(quizstate().caption, w.quizdesk().quizfilename());
  EXPECT_TRUE(quizstate().visible);
  EXPECT_TRUE(quizstate().maximized);
  EXPECT_EQ(screen.focus(), &quizwindow());
  TScriptedCanvas dc = screen.paint(quizwindow());
  ASSERT_GE(dc.drawn.size(), 3u);
  // Text 0 is the heading, text 1 the blank line and text 2 the number of the first question.
  // Lines that are no questions do not count, so numbering starts at 1 on the third line.
  EXPECT_EQ(dc.drawn[2].text, "1.   ") << "numbered from 1";

  screen.answermessagebox(id_ok);
  print();
  // One box is the save question for the first quiz, answered No above; the other is the printer
  // question.
  EXPECT_EQ(screen.messageboxes.size(), 2u) << "no save question for a quiz with a file";
  EXPECT_EQ(screen.printouts.at(0), printquiz(*quizof(saved)));
}

TEST_F(QuizOpen, AFileThatIsNoQuizIsReportedAndNothingChanges) {
  TSymbolWindow& w = start();
  ASSERT_TRUE(savequizfile(dir / "unit2.quz", *quizof(saved), defaultfilesystem()).ok());
  // A good quiz is opened first, so that there are lines, a name and a caption that a bad file
  // could spoil.
  openfile(dir / "unit2.quz");
  const std::string caption = quizstate().caption;
  writebytes(dir / "junk.quz", "not a quiz at all");
  writebytes(dir / "empty.quz", "");
  // This one reads as a proper list and fails because its items are of another kind, which the two
  // files before it do not try.
  writebytes(dir / "ions.quz", listbytes(somecations));  // a list, but of ions
  for (const char* name : {"junk.quz", "empty.quz", "ions.quz"}) {
    SCOPED_TRACE(name);
    screen.answermessagebox(id_ok);
    openfile(dir / name);
    const TMessageBoxCall& box = screen.messageboxes.back();
    EXPECT_EQ(box.caption, "Warning");
    EXPECT_EQ(box.flags, 48u);
    // The warning names the file by its full path, so the teacher can tell which one was refused.
    EXPECT_NE(box.text.find((dir / name).string()), std::string::npos) << box.text;
    EXPECT_EQ(linesof(w.quizdesk().quiz()), saved);
    EXPECT_EQ(w.quizdesk().quizfilename(), (dir / "unit2.quz").string());
    EXPECT_EQ(quizstate().caption, caption);
  }
}

TEST_F(QuizOpen, APartlyDamagedFileShowsWhatCouldBeReadAndSaysSo) {
  TSymbolWindow& w = start();
  ASSERT_TRUE(savequizfile(dir / "unit2.quz", *quizof(saved), defaultfilesystem()).ok());
  // The quiz is whole and has bytes too many behind it. Every line can be read, yet the file is
  // not what a save would have written.
  writebytes(dir / "unit2.quz", readbytes(dir / "unit2.quz") + "extra");
  screen.answermessagebox(id_ok);
  openfile(dir / "unit2.quz");
  // The lines are taken over in spite of the warning, unlike with a file that is no quiz.
  EXPECT_EQ(linesof(w.quizdesk().quiz()), saved);
  EXPECT_TRUE(quizstate().visible);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_NE(screen.messageboxes[0].text.find("unit2.quz"), std::string::npos);
}

// --- the Open dialog's Delete ---

// How the teacher asks for a deletion: the Delete button or the Delete key on the file list.
enum class TDeleteBy { button, key };

class OpenDelete : public QuizOpen, public ::testing::WithParamInterface<TDeleteBy> {
 protected:
  void pressdelete(TDialogRun& run) {
    // Each test of this fixture runs once for either way, so both have to lead to the same
    // question and the same result.
    if (GetParam() == TDeleteBy::button)
      run.click(iddelete);
    else
      run.key(id_flist, vk_delete);
  }
  // The Open dialog listing the test's folder.
  void listfolder(TDialogRun& run) {
    run.settext(id_fname, dir.string());
    run.click(id_ok);
    // OK on a folder must list it and leave the dialog open. A failed assertion here ends just
    // this helper; the caller goes on.
    ASSERT_FALSE(run.closed());
  }
};

TEST_P(OpenDelete, DoesNothingBeforeAFileWasPickedEvenWithANameTyped) {
  TSymbolWindow& w = start();
  writebytes(dir / "a.quz", "x");
  screen.answerdialog([&](TDialogRun& run) {
    listfolder(run);
    // The typed name belongs to a file that exists, so a deletion that went by the name field
    // would hit it.
    run.settext(id_fname, "a.quz");
    pressdelete(run);
    EXPECT_FALSE(run.closed());
    run.click(id_cancel);
  });
  screen.choosemenu(w, cmopen);
  EXPECT_TRUE(screen.messageboxes.empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "a.quz"));
}

TEST_P(OpenDelete, AFolderClickedInTheFolderListIsNoFileToDelete) {
  TSymbolWindow& w = start();
  std::filesystem::create_directory(dir / "sub");
  writebytes(dir / "sub" / "a.quz", "x");
  screen.answerdialog([&](TDialogRun& run) {
    listfolder(run);
    run.select(id_dlist, "[sub]");
    // Clicking a folder leaves a pattern in PathName. A path that is not empty is therefore no
    // sign that a file was picked, and Delete must not act on it.
    ASSERT_EQ(static_cast<TFileDialog&>(run.dialog()).PathName, "sub/*.quz");
    // No answer is queued for a question, since none may be asked.
    pressdelete(run);
    EXPECT_FALSE(run.closed());
    run.click(id_cancel);
  });
  screen.choosemenu(w, cmopen);
  EXPECT_TRUE(screen.messageboxes.empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "sub" / "a.quz"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
}

TEST_P(OpenDelete, YesDeletesThePickedFileAndClosesWithoutOpening) {
  TSymbolWindow& w = start();
  writebytes(dir / "a.quz", "x");
  writebytes(dir / "b.quz", "y");
  screen.answerdialog([&](TDialogRun& run) {
    listfolder(run);
    run.select(id_flist, "a.quz");
    // No Cancel follows as in the other tests: the dialog has to close by itself after a deletion.
    pressdelete(run);
  });
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmopen);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, "Delete a.quz ?");
  EXPECT_EQ(screen.messageboxes[0].caption, "Delete File");
  EXPECT_EQ(screen.messageboxes[0].flags, 36u);
  EXPECT_NE(screen.messageboxes[0].owner, &w) << "the dialog owns the question";
  EXPECT_NE(screen.messageboxes[0].owner, nullptr);
  // The dialog ends as if cancelled, which keeps the caller from opening the file that was just
  // deleted.
  EXPECT_EQ(screen.dialogs.at(0).result, id_cancel);
  EXPECT_FALSE(std::filesystem::exists(dir / "a.quz"));
  EXPECT_TRUE(std::filesystem::exists(dir / "b.quz"));
  EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
  EXPECT_FALSE(quizstate().visible);
}

TEST_P(OpenDelete, NoKeepsTheFileAndTheDialog) {
  TSymbolWindow& w = start();
  writebytes(dir / "a.quz", "x");
  screen.answerdialog([&](TDialogRun& run) {
    listfolder(run);
    run.select(id_flist, "a.quz");
    // Answered No, by the answer queued below. The question comes up while the dialog is still
    // running.
    pressdelete(run);
    EXPECT_FALSE(run.closed());
    run.click(id_cancel);
  });
  screen.answermessagebox(id_no);
  screen.choosemenu(w, cmopen);
  EXPECT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir / "a.quz"));
}

TEST_P(OpenDelete, AFailedDeletionIsReportedAndTheDialogStaysOpen) {
  TSymbolWindow& w = start();
  writebytes(dir / "a.quz", "x");
  screen.answerdialog([&](TDialogRun& run) {
    listfolder(run);
    run.select(id_flist, "a.quz");
    // The list still shows the name, so the file can be picked and confirmed, and the deletion
    // itself finds nothing.
    std::filesystem::remove(dir / "a.quz");  // gone behind the dialog's back
    pressdelete(run);
    EXPECT_FALSE(run.closed());
    run.click(id_cancel);
  });
  screen.answermessagebox(id_yes);
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmopen);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[1].flags, 48u);
  // The question shows the bare name, but the warning gives the full path.
  EXPECT_NE(screen.messageboxes[1].text.find((dir / "a.quz").string()), std::string::npos);
  EXPECT_EQ(screen.messageboxes[1].owner, screen.messageboxes[0].owner);
}

// The Open dialog lists, looks up and deletes through the main window's file system: a
// fault at each call is met with a beep or a warning, and no file is lost.
TEST_F(QuizOpen, TheOpenDialogsFileCallsGoThroughTheWindowsFileSystem) {
  const struct {
    const char* label;
    // Points to the fault switch the case turns on, so one loop can serve three different calls.
    int TFaultyFileSystem::*fault;
    bool deleting;  // else the file is chosen by its name, when `choosing`
    bool choosing;
    const char* warning;  // "" when a beep is the answer
  } cases[] = {
      {"deletion_refused", &TFaultyFileSystem::failremove, true, false, ": Permission denied."},
      {"folder_cannot_be_listed", &TFaultyFileSystem::faillist, false, false, ""},
      {"names_cannot_be_looked_up", &TFaultyFileSystem::failstat, false, true, ""},
  };
  writelists(somecations, someanions);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TFaultyFileSystem files;
    TSymbolWindow& w = openfolder(files);
    writebytes(dir / "a.quz", "x");
    screen.messageboxes.clear();
    screen.beeps = 0;
    std::vector<std::string> listed;
    // Set after the window has opened, so that reading the ion lists is not hit and the dialog's
    // own calls are. The member c.fault is taken first and then applied to this round's file
    // system.
    files.*c.fault = EACCES;
    screen.answerdialog([&](TDialogRun& run) {
      run.settext(id_fname, dir.string());
      run.click(id_ok);
      // Taken right after the folder was confirmed, before a pick or a typed path can change
      // anything.
      listed = run.list(id_flist);
      if (c.deleting) {
        run.select(id_flist, "a.quz");
        run.click(iddelete);
      } else if (c.choosing) {
        // The full path is typed, so the choice depends on looking the name up and not on the
        // list.
        run.settext(id_fname, (dir / "a.quz").string());
        run.click(id_ok);
      }
      // In each case the dialog must stay open after the fault, so that the teacher can go on or
      // cancel.
      EXPECT_FALSE(run.closed());
      run.click(id_cancel);
    });
    // Just the deletion brings up boxes: Yes to the question, then OK to the warning.
    if (c.deleting) {
      screen.answermessagebox(id_yes);
      screen.answermessagebox(id_ok);
    }
    screen.choosemenu(w, cmopen);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.quz"));
    EXPECT_EQ(w.quizdesk().quizfilename(), "Untitled");
    if (*c.warning) {
      EXPECT_EQ(listed, std::vector<std::string>{"a.quz"});
      ASSERT_EQ(screen.messageboxes.size(), 2u);
      EXPECT_EQ(screen.messageboxes[1].text,
                "The quiz file " + (dir / "a.quz").string() + " could not be deleted" + c.warning);
    } else {
      EXPECT_TRUE(screen.messageboxes.empty());
      // At least one beep is asked for, as a single fault may be met by more than one call.
      EXPECT_GE(screen.beeps, 1);
      // The list has to be empty just when listing itself fails; for failed look-ups its contents
      // are left open.
      if (c.fault == &TFaultyFileSystem::faillist) {
        EXPECT_TRUE(listed.empty());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(QuizOpen, OpenDelete, ::testing::Values(TDeleteBy::button, TDeleteBy::key),
                         [](const auto& info) {
                           // The names become part of the test names and must differ, or
                           // GoogleTest rejects the suite.
                           return info.param == TDeleteBy::button ? "Button" : "DeleteKey";
                         });

// --- the quiz window ---

// On the scripted canvas (8 x 13): numbers in a column five characters wide, every digit of
// a question lowered 4 pixels, the heading's digits level.
TEST_F(QuizOpen, TheQuizWindowNumbersQuestionsAndLowersTheirDigits) {
  // The heading holds digits and brackets, to show that lowering goes by the kind of line and not
  // by the character.
  Lines quiz = {{"Test 12 (x3)", false}};
  // Twelve questions reach a number of two digits, and the last one has digits in the middle and
  // at the end, among them a 0.
  for (int i = 1; i <= 12; ++i) quiz.push_back({i == 12 ? "C7H8O9Ca0" : "NaCl", true});
  ASSERT_TRUE(savequizfile(dir / "twelve.quz", *quizof(quiz), defaultfilesystem()).ok());
  start();
  openfile(dir / "twelve.quz");
  TScriptedCanvas dc = screen.paint(quizwindow());
  ASSERT_FALSE(dc.drawn.empty());
  EXPECT_EQ(dc.drawn[0].text, "Test 12 (x3)");
  EXPECT_EQ(dc.drawn[0].y, 5);
  EXPECT_EQ(dc.drawn[0].x, 5);
  // Every text of a line, lowered or not: (x, lowering, text).
  auto row = [&](int y) {
    std::vector<std::tuple<int, int, std::string>> out;
    for (const auto& t : dc.drawn)
      if (t.y == y || t.y == y + 4) out.emplace_back(t.x, t.y - y, t.text);
    return out;
  };
  using R = std::vector<std::tuple<int, int, std::string>>;
  const int first = 5 + 13, twelfth = 5 + 12 * 13, text = 5 + 5 * 8;
  EXPECT_EQ(row(first), (R{{5, 0, "1.   "},
                           {text, 0, "N"},
                           {text + 8, 0, "a"},
                           {text + 16, 0, "C"},
                           {text + 24, 0, "l"}}));
  // The number is padded to the same five characters as "1.   ", so formulas stay aligned. Each
  // character is 8 pixels on, and the digits of the number itself are not lowered.
  EXPECT_EQ(row(twelfth), (R{{5, 0, "12.  "},
                             {text, 0, "C"},
                             {text + 8, 4, "7"},
                             {text + 16, 0, "H"},
                             {text + 24, 4, "8"},
                             {text + 32, 0, "O"},
                             {text + 40, 4, "9"},
                             {text + 48, 0, "C"},
                             {text + 56, 0, "a"},
                             {text + 64, 4, "0"}}));
}

// The quiz window may still show a quiz when the teacher opens or makes another from the
// main window: it is repainted with the new lines, also when it is already at its top.
TEST_F(QuizOpen, AQuizWindowAlreadyShownIsRepaintedWithTheNewQuiz) {
  // Each case replaces the shown quiz by a different command; the functions run later, when the
  // window already shows a quiz.
  const struct {
    const char* how;
    std::function<void()> replace;
  } cases[] = {
      {"Open", [this] { openfile(dir / "unit2.quz"); }},
      {"NewAndDone", [this] { makequiz("Another"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(savequizfile(dir / "unit2.quz", *quizof(saved), defaultfilesystem()).ok());
    TSymbolWindow& w = start();
    makequiz("Shown");
    ASSERT_TRUE(quizstate().visible);
    // At the top there is nothing to scroll back, so a repaint that came just from scrolling would
    // not happen here.
    ASSERT_EQ(quizwindow().Scroller->YPos, 0);
    const std::size_t before = quizstate().invalidations.size();
    c.replace();
    EXPECT_NE(linesof(w.quizdesk().quiz()).at(0).first, "Shown");
    // More invalidations than before mean that the window was told to redraw; without that the old
    // lines would stay on the screen.
    EXPECT_GT(quizstate().invalidations.size(), before);
  }
}

// Sixty questions are 187 lines, 2436 pixels of page: the window scrolls exactly to the last
// line, and a quiz shown again starts at its top.
TEST_F(QuizRoad, TheQuizWindowScrollsToTheEndOfASixtyQuestionQuiz) {
  TSymbolWindow& w = start(ions(60), ions(60));
  makequiz("Long quiz", "60", "60");
  // 1 heading line + 6 fixed lines + 3 * 60 = 187.
  ASSERT_EQ(w.quizdesk().quiz().Count(), 187);
  TQuizWindow& q = quizwindow();
  screen.paint(q);
  // The page is 5 + 187 * 13 = 2436 pixels high and 400 are in view, so 2036 are hidden. In steps
  // of 15 pixels, rounded up, that is 2050 / 15 = 136.
  EXPECT_EQ(q.Scroller->YRange, (2436 - 400 + 14) / 15);
  screen.key(q, {.virtualkey = true, .code = vk_end});
  TScriptedCanvas dc = screen.paint(q);
  const int lastquestion = 5 + 184 * 13;  // then two blank lines
  // The number column is at x = 5, so this finds the question's number and not a character of its
  // formula.
  auto it = std::find_if(dc.drawn.begin(), dc.drawn.end(),
                         [&](const auto& t) { return t.y == lastquestion && t.x == 5; });
  ASSERT_NE(it, dc.drawn.end());
  EXPECT_EQ(it->text, "60.  ");
  EXPECT_GE(lastquestion + dc.originy, 0);
  // The page ends at 2397 + 39 = 2436. Scrolled by 136 * 15 = 2040 pixels it ends at 396, inside
  // the 400 in view and less than one step of 15 short of it.
  EXPECT_LE(lastquestion + 2 * 13 + 13 + dc.originy, 400) << "the last line is in view";
  EXPECT_GT(lastquestion + 2 * 13 + 13 + dc.originy, 400 - 15) << "and no further";

  screen.key(q, {.virtualkey = true, .code = vk_prior});
  // A page is the number of whole steps in view, 400 / 15 = 26.
  EXPECT_EQ(q.Scroller->YPos, q.Scroller->YRange - 26);
  screen.wheel(q, wheel_delta);
  // One notch of the wheel moves three steps, on top of the 26 before.
  EXPECT_EQ(q.Scroller->YPos, q.Scroller->YRange - 29);

  screen.answermessagebox(id_no);
  dontprint();
  makequiz("Again", "60", "60");
  // The quiz window is made once and used again, so "q" still refers to it, and its scroll
  // position would carry over if it were not set back.
  EXPECT_EQ(q.Scroller->YPos, 0);
}

}  // namespace

namespace {

// A quiz made for elsewhere (a class set's, say) is drawn from the same lists and limits
// rule, and the quiz on the desk stays as it was.
TEST_F(QuizRoad, AQuizGeneratedIntoOtherCollectionsLeavesTheDesksQuizAlone) {
  TSymbolWindow& w = start();
  makequiz("Shown");
  const Lines shown = linesof(w.quizdesk().quiz());
  const int pairs = w.quizdesk().choices().Count();
  // The line collection starts with room for 10 and grows by 5, so the 13 lines expected below
  // also make it grow.
  TCollection other(10, 5), otherpairs(5, 2);
  // A fixed seed makes the drawing repeatable and keeps it apart from the desk's own.
  TSeededRandom random(5);
  ASSERT_TRUE(
      w.quizdesk().generateinto({"Other"}, TSelection::highest(3, 2), random, other, otherpairs));
  EXPECT_EQ(linesof(other).at(0), std::pair(std::string("Other"), false));
  // One heading line and 2 questions, the smaller of the limits 3 and 2.
  EXPECT_EQ(other.Count(), quizlinecount({"Other"}, 2));
  EXPECT_EQ(otherpairs.Count(), 2);
  EXPECT_EQ(linesof(w.quizdesk().quiz()), shown);
  // The desk's chosen pairs must be untouched as well as its lines, as the two belong together.
  EXPECT_EQ(w.quizdesk().choices().Count(), pairs);
  screen.answermessagebox(id_no);
  dontprint();
}

}  // namespace
