// Practice through the main window on the scripted screen: the Practice command, answer
// entry, the verdict and the score as painted, results printing and Quit.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/fixture.h"
#include "data/testing/faultyfilesystem.h"
#include "data/tests/specialfiles.h"
#include "platform/dialog.h"
#include "practice/practicewindow.h"

namespace {

// The large font measures 15 x 27 per character on these canvases, the others 8 x 13.
constexpr TExtent big{15, 27};

// The helpers drive the program as a user would: replies to dialogs and message boxes are queued
// first, then a menu choice or typed keys set off the code that uses them up. What happened is
// read back from the recorded state of `screen` and from the run's own counters. Most helpers need
// a practice window, so start() comes first in a test.
class PracticeWindow : public MainWindowTest {
 protected:
  // The main window on the usual lists and a practice run under these limits.
  TPracticeWindow& start(const std::string& cations = "1", const std::string& anions = "1") {
    // An already open main window is kept, so a test can call open() with its own lists first, and
    // a second start() gives a new run in the same window.
    TSymbolWindow& w = window ? *window : open();
    // The reply has to be queued before the menu choice, because the limits dialog opens and
    // closes inside choosemenu. Field 101 takes the cation limit and 102 the anion limit; limits
    // beyond the lists would bring a warning for which no answer is queued here.
    screen.answerdialog(TScriptedPlatform::ok({{101, cations}, {102, anions}}));
    screen.choosemenu(w, cmpractice);
    return *w.practicewindow();
  }
  // Looked up afresh at each call and dereferenced at once, so pw() and run() may be used only
  // after a run has been started: before that practicewindow() is null.
  TPracticeWindow& pw() { return *window->practicewindow(); }
  const TPractice& run() { return window->practicewindow()->practice(); }
  // Types `text` as the answer over what was typed before, as a student would.
  void retype(const std::string& text) {
    while (!run().studentanswer().empty()) screen.typechar(pw(), 8);
    // The old text is taken off one backspace at a time and no further than empty, since a
    // backspace on an empty answer is refused with a beep. `text` must consist of accepted keys
    // and fit in maxanswer.
    screen.type(pw(), text);
    // A failed ASSERT leaves retype() only; the calling test goes on.
    ASSERT_EQ(run().studentanswer(), text);
  }
  // Text in the practice window's large font is measured as 15 x 27, which makes the x positions
  // in the tests computable: a text of n characters ends 15 * n pixels after its start.
  TScriptedCanvas paint() { return screen.paint(pw(), {{pw().bigfont(), big}}); }
  // The texts drawn above the question, as "x,y text".
  std::vector<std::string> verdict() {
    // The verdict's lines stand at y 10, 40, 70 and 100, with lowered digits 8 pixels further
    // down, so a bound of 150 takes them all and leaves out the question, the answer and the
    // score.
    std::vector<std::string> out;
    for (const auto& t : paint().drawn)
      if (t.y < 150) out.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + " " + t.text);
    return out;
  }
  std::string score() {
    // The score is found by its row alone, y 300; the fallback text makes a missing line show up
    // as a readable mismatch.
    for (const auto& t : paint().drawn)
      if (t.y == 300) return t.text;
    return "(no score line)";
  }
  // Answers `right` questions rightly and `wrong` ones wrongly, by typing.
  void answer(int right, int wrong) {
    // The right answer is read anew in each round because Enter brings the next question.
    // answer(2, 1) types two right answers and then "x". Name and formula questions alternate, so
    // an even total leaves the same kind of question as before.
    for (int i = 0; i < right + wrong; ++i)
      screen.type(pw(), (i < right ? run().correctanswer() : "x") + "\r");
  }
  // Print Results with these names, OK at the printer prompt.
  void printas(const std::string& first, const std::string& last) {
    // The name dialog comes before the printer prompt. A test that expects a further box, such as
    // a warning, has to queue the answer for it as well.
    screen.answerdialog(TScriptedPlatform::ok({{101, first}, {102, last}}));
    screen.answermessagebox(id_ok);
    screen.choosemenu(pw(), cmprintresults);
  }
  // Deletes ion `number` of a list through List -> Delete.
  void deleteion(const std::string& number, bool anion) {
    // Numbers count from 1 in the list as it is now, so the ions behind a deleted one move up.
    // Control 106 selects the anion list and 105 the cation list.
    screen.answerdialog(TScriptedPlatform::ok({{101, number}}, {anion ? 106 : 105}));
    screen.answermessagebox(id_yes);
    screen.choosemenu(*window, cmdelete);
  }
  static std::string results(const std::string& first, const std::string& last,
                             const std::string& right, const std::string& tried) {
    // Two blanks follow the colon and one separates the names, so with both names empty three
    // blanks stand before the line end. `right` and `tried` are passed as text and put in as they
    // are.
    return "Symbols and Charges Practice Results for:  " + first + " " + last +
           "\r\nNumber tried:" + right + " out of " + tried + "\r\n\r\n\r\n";
  }
};

// The start does not wait for the practice window: the first run makes it, Cancel at the
// limits makes none, and every later run uses the same window.
TEST_F(PracticeWindow, TheFirstRunMakesTheWindowWithItsCaptionStyleMenuAndFont) {
  // open() rather than start(), so that the state before any Practice command can be looked at.
  TSymbolWindow& w = open();
  EXPECT_EQ(w.practicewindow(), nullptr) << "made at start";
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmpractice);
  EXPECT_EQ(w.practicewindow(), nullptr) << "made by a cancelled Practice command";
  // The large font is made along with the practice window, so a cancelled command must not have
  // created one either.
  EXPECT_TRUE(screen.fontscreated.empty());

  TPracticeWindow& p = start();
  EXPECT_NE(std::find(w.children().begin(), w.children().end(), &p), w.children().end())
      << "a child of the main window";
  EXPECT_EQ(p.Title, "Symbols and Charges Practice");
  EXPECT_EQ(p.Attr.Style, ws_maximize);
  EXPECT_EQ(screen.state(p).menu, "Menu_2");
  ASSERT_EQ(screen.fontscreated.size(), 1u);
  const TLogFont& f = screen.fontscreated[0];
  EXPECT_EQ(f.height, 30);
  EXPECT_EQ(f.weight, 700);
  EXPECT_EQ(f.pitchandfamily, 0x22);
  EXPECT_EQ(f.facename, "Helv");
  EXPECT_EQ(screen.fontsalive, 1);

  screen.choosemenu(p, cmquitpractice);
  EXPECT_FALSE(screen.state(p).visible);
  // Comparing addresses shows that Quit merely hid the window: the second run gets the same
  // object, and the font count on the next line stays at one.
  EXPECT_EQ(&start(), &p) << "the next run in the same window";
  EXPECT_EQ(screen.fontscreated.size(), 1u);
  // Destroying the main window destroys its practice window too, so `p` and `w` must not be used
  // from here on. The count of living fonts falling to 0 shows that the font was released.
  window.reset();
  EXPECT_EQ(screen.fontsalive, 0) << "the font goes with the window";
}

TEST_F(PracticeWindow, PracticeAsksTheLimitsAndShowsANameQuestionWithTheCaret) {
  TPracticeWindow& p = start("3", "2");
  ASSERT_EQ(screen.dialogs.size(), 1u);
  EXPECT_EQ(screen.dialogs[0].found, "HIGHEST");
  EXPECT_EQ(screen.dialogs[0].opentexts.at(101), "");
  EXPECT_EQ(screen.dialogs[0].opentexts.at(102), "");
  // The run keeps a selection of its own; the quiz desk's limits still read 0 and 0 afterwards, so
  // practising cannot change what a quiz would ask.
  EXPECT_EQ(run().selection(), TSelection::highest(3, 2));
  EXPECT_EQ(window->quizdesk().selection().cationreach(), 0) << "the quiz limits are not touched";
  EXPECT_EQ(window->quizdesk().selection().anionreach(), 0);
  const TScriptedWindow& s = screen.state(p);
  EXPECT_TRUE(s.visible);
  EXPECT_TRUE(s.maximized);
  EXPECT_EQ(screen.focus(), &p);
  EXPECT_TRUE(s.caret.exists);
  EXPECT_TRUE(s.caret.visible);
  EXPECT_EQ(s.caret.width, 20);
  EXPECT_EQ(s.caret.height, 2);
  EXPECT_EQ(s.caret.x, 20);
  // Nothing has been painted yet, so the caret stands at the top of the answer row. Painting moves
  // it down by the height of a letter, to 247 with these fonts, so this check has to come before
  // verdict() and score(), which paint.
  EXPECT_EQ(s.caret.y, 220);
  EXPECT_TRUE(run().name()) << "a name question first";
  EXPECT_FALSE(run().verdict());
  // In a name question the formula is shown and the name is the right answer; in a formula
  // question it is the other way round.
  EXPECT_EQ(run().correctanswer(), run().thename());
  EXPECT_TRUE(verdict().empty());
  EXPECT_EQ(score(), "Number correct: 0  out of: 0");
  EXPECT_TRUE(screen.messageboxes.empty());
}

TEST_F(PracticeWindow, LimitsBeyondAListGiveTheWarningAndTheDialogAgain) {
  // The usual lists hold three cations and two anions, so a cation limit of 4 is one too many
  // while 3 is just allowed.
  TSymbolWindow& w = open();
  screen.answerdialog(TScriptedPlatform::ok({{101, "4"}, {102, "2"}}));
  screen.answermessagebox(id_ok);
  // The second opening is answered by a function instead of ready values, so that it can look at
  // the dialog before correcting it. Only field 101 is typed again.
  screen.answerdialog([](TDialogRun& r) {
    EXPECT_EQ(r.text(101), "4") << "what the user typed is kept";
    r.settext(101, "3");
    r.click(id_ok);
  });
  screen.choosemenu(w, cmpractice);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, outofrange);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  EXPECT_TRUE(screen.state(*w.practicewindow()).visible);
  EXPECT_EQ(run().selection().cationreach(), 3);
}

TEST_F(PracticeWindow, CancelInTheLimitPromptChangesNothing) {
  TSymbolWindow& w = open();
  // The main window gets the focus first, so that the check after Cancel can tell that the focus
  // did not move.
  w.setfocus();
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmpractice);
  EXPECT_EQ(w.practicewindow(), nullptr) << "no practice window made, so none shows";
  EXPECT_EQ(screen.focus(), &w);

  // The second half cancels the prompt over a run in progress. One counted answer and a half-typed
  // "ab" are there so that a restart would show in the score, in the answer and in the limits.
  start("3", "2");
  answer(1, 0);
  screen.type(pw(), "ab");
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmpractice);
  EXPECT_TRUE(screen.state(pw()).visible) << "the run that is showing goes on";
  EXPECT_EQ(run().numbertried(), 1);
  EXPECT_EQ(run().numbercorrect(), 1);
  EXPECT_EQ(run().studentanswer(), "ab");
  EXPECT_EQ(run().selection().cationreach(), 3);
}

TEST_F(PracticeWindow, KindsAlternateOnEveryEnterWhetherRightWrongOrEmpty) {
  start("3", "2");
  // "right" stands for the current question's right answer, while the other entries are typed as
  // they are. Kinds alternate from a name question on, so the right answers at positions 0, 3 and
  // 6 fall on both kinds.
  const char* typed[] = {"right", "wrong", "", "right", "", "wrong", "right"};
  bool name = true;
  int right = 0, tried = 0;
  for (const char* t : typed) {
    SCOPED_TRACE(t);
    ASSERT_EQ(run().name(), name);
    const std::string answer = std::string(t) == "right" ? run().correctanswer() : t;
    // The answer is typed without Enter, so that it can be read back before Enter judges and
    // clears it.
    screen.type(pw(), answer);
    EXPECT_EQ(run().studentanswer(), answer);
    screen.typechar(pw(), 13);
    right += std::string(t) == "right";
    ++tried;
    EXPECT_EQ(run().numbertried(), tried);
    EXPECT_EQ(run().numbercorrect(), right);
    EXPECT_EQ(run().studentanswer(), "");
    EXPECT_TRUE(screen.state(pw()).invalidations.back()) << "Enter repaints with erasing";
    name = !name;
  }
  EXPECT_EQ(screen.beeps, 0);
  // Three of the seven entries are "right". The two empty answers count as tried and wrong, and
  // Enter on an empty answer does not beep.
  EXPECT_EQ(score(), "Number correct: 3  out of: 7");
}

TEST_F(PracticeWindow, TheVerdictBlockForEachCase) {
  // sodium chloride, NaCl; then calcium chloride, CaCl2 with limits 2 and 1.
  start("1", "1");
  // The verdict is about the question just answered, while the window is already asking the next
  // one. A right answer gets a single line with no hint.
  answer(1, 0);
  EXPECT_EQ(verdict(), std::vector<std::string>{"20,10 You are correct!!"});

  // This is the formula question. The typed formula is drawn one character at a time, with its
  // digit at y 48 instead of 40, which is why the lines appear in the list as separate letters.
  screen.type(pw(), "Na2Cl\r");  // a wrong formula
  EXPECT_EQ(verdict(), (std::vector<std::string>{"20,10 You are incorrect!!  sodium chloride",
                                                 "20,40 Your answer: ",
                                                 // 20 + 13 characters of 15 pixels
                                                 "215,40 N", "230,40 a", "245,48 2", "260,40 C",
                                                 "275,40 l", "20,70 Correct answer: ",
                                                 // 20 + 16 characters of 15 pixels
                                                 "260,70 N", "275,70 a", "290,70 C", "305,70 l",
                                                 "20,100 Sodium is 1+ and chloride is 1-: it "
                                                 "takes one chloride for each sodium."}));

  // In a name question the compound's formula is drawn letter by letter in the first line, and the
  // two names are drawn whole, digits or not. The lines below the first start at x 10 here,
  // against 20 after a formula question.
  screen.type(pw(), "Sodium chlorate\r");  // a wrong name
  EXPECT_EQ(verdict(), (std::vector<std::string>{"20,10 You are incorrect!! ",
                                                 // 20 + 20 characters of 15 pixels
                                                 "320,10 N", "335,10 a", "350,10 C", "365,10 l",
                                                 "10,40 Your answer: Sodium chlorate",
                                                 "10,70 Correct answer: sodium chloride",
                                                 "10,100 Check the spelling: it is sodium "
                                                 "chloride."}));
  EXPECT_EQ(score(), "Number correct: 1  out of: 3");
}

TEST_F(PracticeWindow, RefusedKeysBeepAndChangeNothing) {
  start();
  struct Case {
    uint8_t key;
    std::string before;
  };
  // Each key is tried on the answer in `before`. Backspace is refused because the answer is empty,
  // and "x" because the answer already has maxanswer characters; the others are refused for what
  // they are.
  const Case cases[] = {
      {'+', "Na"}, {'*', "Na"}, {'.', "Na"}, {'\t', "Na"}, {0x1B, "Na"},
      {',', ""},   {0xD7, ""},  {'{', ""},   {8, ""},      {'x', std::string(maxanswer, 'a')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " on \"" + c.before + "\"");
    retype(c.before);
    // Both counts are taken after retype(), since its accepted keys repaint the window. Enter is
    // not among the cases, so one question stays up throughout and the number tried stays 0.
    const int beeps = screen.beeps;
    const std::size_t repaints = screen.state(pw()).invalidations.size();
    screen.typechar(pw(), c.key);
    EXPECT_EQ(screen.beeps, beeps + 1);
    EXPECT_EQ(run().studentanswer(), c.before);
    EXPECT_EQ(screen.state(pw()).invalidations.size(), repaints) << "no repaint";
    EXPECT_EQ(run().numbertried(), 0);
  }
}

TEST_F(PracticeWindow, TheCaretFollowsTheEndOfTheAnswerAfterEveryAcceptedKey) {
  start();
  const struct {
    uint8_t key;
    std::string after;
    bool erased;
  } steps[] = {{'N', "N", false},   {'a', "Na", false},   {'1', "Na1", false},  {8, "Na", true},
               {' ', "Na ", false}, {'(', "Na (", false}, {'7', "Na (7", false}};
  // Adding a character repaints without erasing, as the old text is simply drawn over. Backspace
  // has to erase, or the removed character would stay on the screen.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.after);
    screen.typechar(pw(), s.key);
    EXPECT_EQ(run().studentanswer(), s.after);
    EXPECT_EQ(screen.state(pw()).invalidations.back(), s.erased);
    // The caret is placed while painting, so its position is right only after this call. For "Na
    // (7", five characters, x is 20 + 15 * 5 = 95.
    paint();
    EXPECT_EQ(screen.state(pw()).caret.x, 20 + 15 * static_cast<int>(s.after.size()));
    EXPECT_EQ(screen.state(pw()).caret.y, 220 + 27) << "the height of \"X\" in the large font";
  }
  EXPECT_EQ(screen.beeps, 0);
}

TEST_F(PracticeWindow, TypedDigitsAreLoweredInAFormulaAndPlainInAName) {
  start();
  screen.type(pw(), "ab1");
  // Both rows are collected, 220 for plain characters and 228 for lowered digits, so that a digit
  // drawn in the wrong row shows up in the comparison.
  auto line = [&] {
    std::vector<std::string> out;
    for (const auto& t : paint().drawn)
      if (t.y == 220 || t.y == 228)
        out.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + " " + t.text);
    return out;
  };
  EXPECT_EQ(line(), std::vector<std::string>{"20,220 ab1"});
  // Enter counts "ab1" as a wrong name and brings the formula question, where the same kind of
  // digit is drawn as a text of its own, one character to the right and 8 pixels lower.
  screen.type(pw(), "\r");
  screen.type(pw(), "C2");
  EXPECT_EQ(line(), (std::vector<std::string>{"20,220 C", "35,228 2"}));
}

TEST_F(PracticeWindow, PrintResultsPrintsTheNameAndTheScoreThenCountsFromZero) {
  start();
  // Twelve answers, an even number, so a name question is up again when "Na" is typed.
  answer(7, 5);
  screen.type(pw(), "Na");
  // The verdict is kept for comparison: printing resets the score but must leave the last verdict
  // and the half-typed answer on the screen.
  const std::vector<std::string> shown = verdict();
  printas("Ann", "Lee");
  ASSERT_EQ(screen.printouts.size(), 1u);
  EXPECT_EQ(screen.printouts[0], results("Ann", "Lee", "7", "12"));
  // The first dialog was the one for the limits, so the name dialog is number 1. Its parent is the
  // main window, while the printer prompt below belongs to the practice window.
  ASSERT_EQ(screen.dialogs.size(), 2u);
  EXPECT_EQ(screen.dialogs[1].found, "NAMEDLG");
  EXPECT_EQ(screen.dialogs[1].parent, window.get()) << "the main window is its parent";
  EXPECT_EQ(screen.dialogs[1].opentexts.at(101), "");
  EXPECT_EQ(screen.dialogs[1].opentexts.at(102), "");
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, "Make sure your printer is ready!!");
  EXPECT_EQ(screen.messageboxes[0].caption, "Information");
  EXPECT_EQ(screen.messageboxes[0].flags, 0x31u);
  EXPECT_EQ(screen.messageboxes[0].owner, &pw());

  EXPECT_EQ(run().numbertried(), 0);
  EXPECT_EQ(run().numbercorrect(), 0);
  EXPECT_FALSE(screen.state(pw()).invalidations.back()) << "repainted without erasing";
  EXPECT_EQ(screen.focus(), &pw());
  EXPECT_EQ(run().studentanswer(), "Na") << "the typed answer stays";
  EXPECT_TRUE(screen.state(pw()).caret.exists);
  EXPECT_EQ(verdict(), shown);
  EXPECT_EQ(score(), "Number correct: 0  out of: 0");

  // The two backspaces take off the "Na" that outlived the printing; without them the right answer
  // would be added to it and judged wrong.
  screen.type(pw(), "\b\b" + run().correctanswer() + "\r");
  EXPECT_EQ(score(), "Number correct: 1  out of: 1");
}

TEST_F(PracticeWindow, EmptyNamesAndASecondPrintingInARow) {
  start();
  answer(1, 1);
  printas("", "");
  // The first printing has set the score back, so this one prints 0 out of 0: a run without
  // answers can still be printed from the menu.
  printas("Bo", "");
  ASSERT_EQ(screen.printouts.size(), 2u);
  EXPECT_EQ(screen.printouts[0], results("", "", "1", "2"));
  // 41 characters up to the colon, three blanks and the carriage return make 45.
  EXPECT_EQ(screen.printouts[0].substr(0, 45), "Symbols and Charges Practice Results for:   \r");
  EXPECT_EQ(screen.printouts[1], results("Bo", "", "0", "0"));
  EXPECT_EQ(screen.dialogs.back().opentexts.at(101), "") << "the names are cleared every time";
}

TEST_F(PracticeWindow, TwentyCharacterNamesArePrintedWhole) {
  start();
  const std::string first(20, 'F'), last(20, 'L');
  screen.answerdialog([&](TDialogRun& r) {
    // type() returns how many characters the field took: 20 of the 21 offered.
    EXPECT_EQ(r.type(101, first + "x"), 20) << "a 21st character cannot be typed";
    r.type(102, last);
    r.click(id_ok);
  });
  screen.answermessagebox(id_ok);
  screen.choosemenu(pw(), cmprintresults);
  ASSERT_EQ(screen.printouts.size(), 1u);
  EXPECT_EQ(screen.printouts[0], results(first, last, "0", "0"));
}

TEST_F(PracticeWindow, CancelInEitherPromptPrintsNothingAndKeepsTheScore) {
  start();
  answer(2, 1);
  // Cancel in the name dialog; then OK there and Cancel at the printer prompt.
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(pw(), cmprintresults);
  EXPECT_TRUE(screen.messageboxes.empty()) << "no printer prompt after Cancel";
  EXPECT_EQ(screen.focus(), &pw());
  screen.answerdialog(TScriptedPlatform::ok({{101, "Ann"}, {102, "Lee"}}));
  screen.answermessagebox(id_cancel);
  // Another window takes the focus before the second try, so that the focus found on the practice
  // window afterwards was really handed back and had not just stayed there.
  TWindow other(nullptr, "elsewhere");
  ASSERT_TRUE(other.create());
  other.setfocus();
  screen.choosemenu(pw(), cmprintresults);
  // One box in all, the printer prompt: a cancelled printing is the user's choice and gets no
  // warning.
  EXPECT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.focus(), &pw());
  EXPECT_TRUE(screen.printouts.empty());
  EXPECT_EQ(run().numbertried(), 3);
  EXPECT_EQ(run().numbercorrect(), 2);
  EXPECT_EQ(score(), "Number correct: 2  out of: 3");
}

TEST_F(PracticeWindow, APrinterThatFailsIsReportedAndTheScoreIsKept) {
  const struct {
    const char* what;
    bool openfails;
    // An empty value means that the printer does not fail while writing, so each case has one
    // fault only.
    std::optional<std::size_t> failsafter;
  } cases[] = {{"cannot be opened", true, {}}, {"fails while writing", false, 20}};
  start();
  answer(1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    screen.printeropenfails = c.openfails;
    screen.printerfailsafter = c.failsafter;
    // Two OKs are queued, this one and the one in printas(). The printer prompt uses up one and
    // the warning the other; being equal, they may be queued in either order.
    screen.answermessagebox(id_ok);  // the warning
    printas("Ann", "Lee");
    const TMessageBoxCall& box = screen.messageboxes.back();
    EXPECT_EQ(box.caption, "Warning");
    EXPECT_EQ(box.flags, 48u);
    // rfind with start 0 finds the text at the very beginning or not at all, so this is a "starts
    // with" test; what follows in the message depends on the fault.
    EXPECT_EQ(box.text.rfind("The practice results could not be printed.", 0), 0u) << box.text;
    EXPECT_EQ(run().numbertried(), 2);
    EXPECT_EQ(run().numbercorrect(), 1);
    EXPECT_EQ(screen.focus(), &pw());
  }
  // With both faults taken away, the same score of 1 out of 2 prints, which shows that neither
  // failure used it up.
  screen.printeropenfails = false;
  screen.printerfailsafter.reset();
  printas("Ann", "Lee");
  ASSERT_FALSE(screen.printouts.empty());
  EXPECT_EQ(screen.printouts.back(), results("Ann", "Lee", "1", "2"));
}

// A printout that asks on its way (the PDF offered when the print system is silent) asks
// in a box of the practice window; No ends it as the student's choice: nothing more is
// said and the score stays to be printed again. Yes lets it finish and the score starts over.
TEST_F(PracticeWindow, APrintoutThatAsksAsksInThePracticeWindowAndNoKeepsTheScore) {
  start();
  answer(1, 1);
  screen.printerasks = "Save the printout as a PDF instead?";
  // Here the order of the answers matters: OK goes to the printer prompt, and `answer` to the
  // question asked while printing.
  auto printanswering = [&](int answer) {
    screen.answerdialog(TScriptedPlatform::ok({{101, "Ann"}, {102, "Lee"}}));
    screen.answermessagebox(id_ok);
    screen.answermessagebox(answer);
    screen.choosemenu(pw(), cmprintresults);
  };
  printanswering(id_no);
  ASSERT_EQ(screen.messageboxes.size(), 2u) << "the prompt and the question, no Warning";
  EXPECT_EQ(screen.messageboxes[1].text, "Save the printout as a PDF instead?");
  EXPECT_EQ(screen.messageboxes[1].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[1].flags, 52u);
  EXPECT_EQ(screen.messageboxes[1].owner, &pw());
  EXPECT_EQ(run().numbertried(), 2);
  EXPECT_EQ(run().numbercorrect(), 1);
  EXPECT_EQ(screen.focus(), &pw());

  printanswering(id_yes);
  // Two boxes from the first printing and two from this one. A printing that ends well adds no box
  // of its own.
  EXPECT_EQ(screen.messageboxes.size(), 4u);
  EXPECT_EQ(screen.printouts.back(), results("Ann", "Lee", "1", "2"));
  EXPECT_EQ(run().numbertried(), 0);
  screen.printerasks.reset();
}

TEST_F(PracticeWindow, QuitWithoutAnAnswerAsksNothingAndHandsTheKeyboardBack) {
  TPracticeWindow& p = start();
  // "Na" is typed but not entered, so nothing has been tried, there is nothing to print and Quit
  // has no reason to ask.
  screen.type(p, "Na");
  screen.choosemenu(p, cmquitpractice);
  EXPECT_TRUE(screen.messageboxes.empty());
  EXPECT_FALSE(screen.state(p).visible);
  EXPECT_FALSE(screen.state(p).caret.exists);
  EXPECT_EQ(screen.focus(), window.get());
}

TEST_F(PracticeWindow, QuitAfterAnAnswerOffersToPrintTheResults) {
  // The No round comes first and leaves its score unprinted; start() in the next round clears it.
  // The printouts add up over both rounds, so they number 0 after No and 1 after Yes.
  for (int yes : {0, 1}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    TPracticeWindow& p = start();
    answer(1, 0);
    // The boxes of the first round are still recorded, so the Quit question of this round is found
    // at the count taken before it.
    const std::size_t boxes = screen.messageboxes.size();
    screen.answermessagebox(yes ? id_yes : id_no);
    if (yes) {
      screen.answerdialog(TScriptedPlatform::ok({{101, "Ann"}, {102, "Lee"}}));
      screen.answermessagebox(id_ok);
    }
    screen.choosemenu(p, cmquitpractice);
    const TMessageBoxCall& question = screen.messageboxes.at(boxes);
    EXPECT_EQ(question.text, "Do you want to print out practice results?");
    EXPECT_EQ(question.caption, "Information");
    EXPECT_EQ(question.flags, 36u);
    EXPECT_EQ(question.owner, &p);
    EXPECT_EQ(screen.printouts.size(), yes ? 1u : 0u);
    if (yes) {
      EXPECT_EQ(screen.printouts[0], results("Ann", "Lee", "1", "1"));
    }
    // After Yes the score is 0 because it was printed, not because the practice was quit; after No
    // the one answer is still counted.
    EXPECT_EQ(run().numbertried(), yes ? 0 : 1) << "Quit itself resets nothing";
    EXPECT_FALSE(screen.state(p).visible);
    EXPECT_FALSE(screen.state(p).caret.exists);
    EXPECT_EQ(screen.focus(), window.get());
  }
}

TEST_F(PracticeWindow, PracticeAgainStartsAfreshWithoutAsking) {
  start("3", "2");
  answer(1, 2);
  screen.type(pw(), "ab");
  // Taken just before the restart, so that the repaint counted afterwards can come only from the
  // second Practice command.
  const std::size_t repaints = screen.state(pw()).invalidations.size();
  start("2", "2");
  // The window was showing already: it is drawn again, so the last run's verdict and score
  // do not stay on the screen.
  ASSERT_GT(screen.state(pw()).invalidations.size(), repaints);
  EXPECT_TRUE(screen.state(pw()).invalidations.back()) << "with the background erased";
  EXPECT_TRUE(screen.messageboxes.empty());
  EXPECT_EQ(run().numbertried(), 0);
  EXPECT_EQ(run().numbercorrect(), 0);
  EXPECT_TRUE(run().name());
  EXPECT_FALSE(run().verdict());
  EXPECT_EQ(run().studentanswer(), "");
  EXPECT_TRUE(verdict().empty());
  EXPECT_EQ(screen.focus(), &pw());

  // The new run has no answers, so Quit asks nothing and no reply has to be queued. The run after
  // it shows that the hidden window and its caret come back.
  screen.choosemenu(pw(), cmquitpractice);
  start();
  EXPECT_TRUE(screen.state(pw()).visible);
  EXPECT_TRUE(screen.state(pw()).caret.exists);
  EXPECT_EQ(score(), "Number correct: 0  out of: 0");
}

TEST_F(PracticeWindow, AListShortenedWhilePractisingIsDrawnFromWhatIsLeft) {
  start("3", "2");
  deleteion("1", true);   // chloride: sulfate is left
  deleteion("3", false);  // ammonium
  // The first question was drawn before the deletions, so each check comes after an answer. Thirty
  // rounds give an ion number beyond the shortened lists many chances to turn up.
  for (int i = 0; i < 30; ++i) {
    answer(0, 1);
    // Ion numbers in the run count from 0, unlike those typed in the Delete dialog. One anion is
    // left, number 0, and two cations, 0 and 1, although the run was started with limits 3 and 2.
    ASSERT_EQ(run().anionnumber(), 0);
    ASSERT_LT(run().cationnumber(), 2);
    ASSERT_NE(run().thename().find("sulfate"), std::string::npos) << run().thename();
  }
  EXPECT_TRUE(screen.state(pw()).visible);
}

TEST_F(PracticeWindow, AListEmptiedWhilePractisingEndsTheRunWithAMessage) {
  TPracticeWindow& p = start("2", "1");
  // Number 1 is deleted three times because the next cation moves up to that place each time;
  // after that the list is empty.
  for (int i = 0; i < 3; ++i) deleteion("1", false);
  const std::size_t boxes = screen.messageboxes.size();
  // The order of the two answers matters: the message that the practice ends comes first, then the
  // question about printing.
  screen.answermessagebox(id_ok);  // the message
  screen.answermessagebox(id_no);  // no printing
  // The question on the screen was drawn before the list was emptied, so it can still be answered
  // and judged. The run ends when the next question is to be drawn.
  screen.type(p, run().correctanswer() + "\r");
  ASSERT_EQ(screen.messageboxes.size(), boxes + 2);
  EXPECT_EQ(screen.messageboxes[boxes].text,
            "The practice ends here: the cation list is empty now, so there is no question left "
            "to ask.");
  EXPECT_EQ(screen.messageboxes[boxes].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[boxes].flags, 48u);
  EXPECT_EQ(screen.messageboxes[boxes + 1].text, "Do you want to print out practice results?");
  EXPECT_EQ(run().numbertried(), 1) << "the answer given is counted";
  EXPECT_EQ(run().numbercorrect(), 1);
  EXPECT_FALSE(screen.state(p).visible);
  EXPECT_FALSE(screen.state(p).caret.exists);
  EXPECT_EQ(screen.focus(), window.get());

  // An empty list cannot start a run.
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}, {102, "1"}}));
  // The limit of 1 is more than the empty list has, so the warning comes and then the dialog
  // again. The Cancel queued below ends that second round.
  screen.answermessagebox(id_ok);
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(*window, cmpractice);
  EXPECT_EQ(screen.messageboxes.back().caption, "Warning");
  EXPECT_FALSE(screen.state(p).visible);
}

}  // namespace

// The judging, the hint, the review and the results log as the window shows and keeps them.
class PracticeJudging : public PracticeWindow {
 protected:
  // The line drawn at y 100, where a wrong answer's hint goes, with its colour and font.
  std::optional<TRecordingCanvas::Text> hintline() {
    // The whole drawn text is returned, not just its words, so that a test can check its place,
    // colour and font as well; no value means that no hint was drawn.
    for (const auto& t : paint().drawn)
      if (t.y == 100) return t;
    return std::nullopt;
  }
  // Answers wrongly until a question of this kind shows `shown`.
  void until(bool name, const std::string& shown) {
    // A question shows the formula when the name is asked and the name when the formula is asked,
    // so that is the text compared. The bound of 400 ends the loop if the wanted compound never
    // comes up, and the two checks below then fail. Every question passed over counts as tried and
    // missed.
    for (int i = 0;
         i < 400 && (run().name() != name || (name ? run().formula() : run().thename()) != shown);
         ++i)
      screen.type(pw(), "x\r");
    ASSERT_EQ(run().name(), name);
    ASSERT_EQ(name ? run().formula() : run().thename(), shown);
  }
  std::string log() { return readbytes(dir / "results.tsv"); }
  // The first line of the log, expected once, however many results follow it.
  static constexpr const char* header = "time\tfirst name\tlast name\tright\ttried\tmissed\n";
  // Stamps every results line with 2026-12-24T07:30:05.
  void fixtime() {
    // Needs an existing practice window, so it goes after start(). The clock stays with the window
    // over later runs.
    pw().setclock([] { return TDateTime{2026, 12, 24, 7, 30, 5}; });
  }
};

TEST_F(PracticeJudging, ARightAnswerInOtherCapitalsOrWithStrayBlanksIsJudgedRight) {
  start("1", "1");  // sodium chloride, NaCl
  // Blanks at the ends are ignored, a row of them counts as one, and capitals do not matter in a
  // name. The carriage return at the end is Enter.
  screen.type(pw(), "  SODIUM   Chloride \r");
  EXPECT_EQ(verdict(), std::vector<std::string>{"20,10 You are correct!!"});
  screen.type(pw(), " NaCl  \r");
  EXPECT_EQ(verdict(), std::vector<std::string>{"20,10 You are correct!!"});
  // A right name is needed here to reach another formula question. "nacl" is then wrong because
  // capitals tell elements apart in a formula, which makes it 3 out of 4.
  screen.type(pw(), "Sodium Chloride\r");
  screen.type(pw(), "nacl\r");  // a formula keeps its capitals
  EXPECT_EQ(verdict().at(0), "20,10 You are incorrect!!  sodium chloride");
  EXPECT_EQ(score(), "Number correct: 3  out of: 4");
}

// PbO2 is lead(IV) oxide and lead(II) peroxide: either name is right, whichever pair was
// drawn, and either pair's formula is right for its name.
TEST_F(PracticeJudging, AFormulaWithTwoNamesTakesEither) {
  // Lead 4+ with two oxides 2- and lead 2+ with one peroxide 2- both give PbO2. open() comes first
  // so that start() uses these lists.
  open({{"Lead(IV)", "Pb", 4}, {"Lead(II)", "Pb", 2}}, {{"Oxide", "O", 2}, {"Peroxide", "O2", 2}});
  start("2", "2");
  until(true, "PbO2");
  // The name of the pair that was not drawn is typed, so the answer can be right only if both
  // names are accepted.
  const std::string other =
      run().thename() == "Lead(IV) Oxide" ? "lead(II) peroxide" : "Lead(IV) oxide";
  screen.type(pw(), other + "\r");
  EXPECT_EQ(verdict(), std::vector<std::string>{"20,10 You are correct!!"}) << other;
  // until() types nothing but wrong answers, so this is the first right one.
  EXPECT_EQ(run().numbercorrect(), 1);
}

TEST_F(PracticeJudging, AWrongAnswerShowsItsHintAtY100InTheVerdictsColour) {
  start("1", "1");
  // Answering the name question rightly brings a formula question, the kind whose hint is checked
  // first.
  screen.type(pw(), "Sodium Chloride\r");
  screen.type(pw(), "Na2Cl\r");
  // 71 characters: wider than the 640-pixel screen in the large font, so in the smaller one.
  auto hint = hintline();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->text, "Sodium is 1+ and chloride is 1-: it takes one chloride for each sodium.");
  EXPECT_EQ(hint->x, 20);
  EXPECT_EQ(hint->color, (TColor{255, 0, 255}));
  EXPECT_NE(hint->font, pw().bigfont());

  screen.type(pw(), "Chloride sodium\r");  // a name question: the lines start at x 10
  hint = hintline();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->text, "Name the cation first, then the anion: sodium chloride.");
  EXPECT_EQ(hint->x, 10);
  EXPECT_EQ(hint->color, (TColor{255, 0, 255}));

  screen.type(pw(), "xyz\r");  // no reason found: no hint line
  EXPECT_FALSE(hintline());
  screen.type(pw(), "sodium chloride\r");
  EXPECT_FALSE(hintline()) << "a right answer has none";
}

// A window kept smaller than the screen (a window manager may) wraps its hint at its own
// width, not the screen's.
TEST_F(PracticeJudging, TheHintWrapsAtTheWindowsOwnWidth) {
  // The screen is made wide enough for the hint in the large font, 71 * 15 = 1065 pixels. Measured
  // against the screen, it would be drawn large in a 640-pixel window too, and the first case
  // would fail.
  screen.screen = {1920, 1080};
  start("1", "1");
  screen.type(pw(), "Sodium Chloride\r");
  screen.type(pw(), "Na2Cl\r");
  // At 640 pixels the 1065-pixel hint needs the smaller font; at 1600 it fits in the large one,
  // even starting at x 20.
  for (auto [width, big] : {std::pair{640, false}, {1600, true}}) {
    SCOPED_TRACE(width);
    screen.resizeclient(pw(), width, 400);
    const auto hint = hintline();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->font == pw().bigfont(), big) << hint->text;
  }
}

TEST_F(PracticeJudging, ReviewMissedAsksTheMissesAgainUntilEachIsAnsweredRight) {
  start("3", "2");
  screen.answermessagebox(id_ok);
  screen.choosemenu(pw(), cmreviewmissed);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text,
            "There is nothing to review: you have missed no compound since the score was last "
            "reset.");
  EXPECT_EQ(screen.messageboxes[0].caption, "Information");

  std::vector<std::pair<bool, std::string>> missed;  // kind and the text shown
  // Questions 0 and 3 are answered wrongly, the first asking a name and the second a formula, so
  // the review has to bring back one of each kind. The other four are right, which gives the 4 out
  // of 6 checked at the end.
  for (int i = 0; i < 6; ++i) {
    const std::pair<bool, std::string> q{run().name(),
                                         run().name() ? run().formula() : run().thename()};
    const bool wrong = i == 0 || i == 3;
    if (wrong && std::find(missed.begin(), missed.end(), q) == missed.end()) missed.push_back(q);
    screen.type(pw(), (wrong ? "x" : run().correctanswer()) + "\r");
  }
  // A half-typed answer belongs to the question that the review replaces, so it has to be gone
  // once the review begins.
  screen.type(pw(), "ab");
  screen.answermessagebox(id_ok);
  screen.choosemenu(pw(), cmreviewmissed);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].text,
            "Review: " + std::to_string(missed.size()) +
                (missed.size() == 1 ? " compound" : " compounds") +
                " you missed will be asked again, each until you answer it right.");
  EXPECT_EQ(run().studentanswer(), "");
  EXPECT_EQ(screen.focus(), &pw());

  const auto progress = [&]() -> std::string {
    for (const auto& t : paint().drawn)
      if (t.y == 260) return t.text;
    return "(none)";
  };
  // The misses come back in the order in which they were made and in the kind in which they were
  // asked. With two of them the line reads "Review: 2 of 2 left" and then "Review: 1 of 2 left".
  for (std::size_t i = 0; i < missed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(progress(), "Review: " + std::to_string(missed.size() - i) + " of " +
                              std::to_string(missed.size()) + " left");
    EXPECT_EQ(run().name(), missed[i].first);
    EXPECT_EQ(run().name() ? run().formula() : run().thename(), missed[i].second);
    // The closing message appears while the last Enter is handled, so its answer must be queued
    // before the typing.
    if (i + 1 == missed.size()) screen.answermessagebox(id_ok);
    screen.type(pw(), run().correctanswer() + "\r");
  }
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[2].text,
            "Review done: you have answered every compound you missed right. Practice goes on "
            "with new questions.");
  EXPECT_EQ(screen.messageboxes[2].caption, "Information");
  EXPECT_EQ(screen.messageboxes[2].flags, mb_ok | mb_iconinformation);
  EXPECT_EQ(progress(), "(none)");
  EXPECT_EQ(score(), "Number correct: 4  out of: 6") << "the review's answers are not counted";
}

TEST_F(PracticeJudging, PrintingAndQuittingAddLinesToTheResultsLog) {
  start("1", "1");
  fixtime();
  screen.type(pw(), "Sodium chloride\r");
  screen.type(pw(), "NaCl2\r");  // missed: sodium chloride
  // The last name is given in Latin-1, one byte for the accented letter, and the log below is
  // expected in UTF-8, two bytes. Both literals are split because a following "a" would be read as
  // part of the hexadecimal escape.
  printas("Ann",
          "L\xE9"
          "a");
  ASSERT_EQ(screen.printouts.size(), 1u);
  const std::string first =
      "2026-12-24T07:30:05\tAnn\tL\xC3\xA9"
      "a\t1\t2\tsodium chloride\n";
  EXPECT_EQ(log(), header + first);

  // A wrong name, a right formula and another wrong name: 1 out of 3. The same compound stands
  // twice in the line because each miss is listed, not each compound.
  screen.type(pw(), "x\r");
  screen.type(pw(), "NaCl\r");
  screen.type(pw(), "y\r");
  screen.answermessagebox(id_no);
  screen.choosemenu(pw(), cmquitpractice);
  const std::string second = "2026-12-24T07:30:05\t\t\t1\t3\tsodium chloride; sodium chloride\n";
  EXPECT_EQ(log(), header + first + second) << "Quit, No: a line without names";

  // Yes, then Cancel at the printer prompt: not printed, so logged with the names typed.
  start("1", "1");
  fixtime();
  screen.type(pw(), "x\r");
  // The replies are used in this order: Yes to the print question, the names, then Cancel at the
  // printer prompt.
  screen.answermessagebox(id_yes);
  screen.answerdialog(TScriptedPlatform::ok({{101, "Bo"}, {102, ""}}));
  screen.answermessagebox(id_cancel);
  screen.choosemenu(pw(), cmquitpractice);
  EXPECT_EQ(log(), header + first + second + "2026-12-24T07:30:05\tBo\t\t0\t1\tsodium chloride\n");
  EXPECT_EQ(screen.printouts.size(), 1u);

  // Quit with no answer, and Quit after printing, add nothing more.
  const std::string before = log();
  // A run without answers leaves no line, and Quit asks nothing, so no reply is queued.
  start("1", "1");
  screen.choosemenu(pw(), cmquitpractice);
  start("1", "1");
  screen.type(pw(), "x\r");
  printas("", "");
  const std::string printed = log();
  EXPECT_EQ(printed, before + "2026-12-24T07:30:05\t\t\t0\t1\tsodium chloride\n");
  // Printing has already logged the score and set it back, so Quit finds nothing to ask about or
  // to log; otherwise one score would appear twice.
  screen.choosemenu(pw(), cmquitpractice);
  EXPECT_EQ(log(), printed);
}

TEST_F(PracticeJudging, AFullDiskUnderTheLogIsReportedAndTheScoreStillPrints) {
  // The lists are written before the window is opened on the faulty file system, and start() then
  // finds that window open.
  writelists(somecations, someanions);
  TFaultyFileSystem files;
  openfolder(files);
  start("1", "1");
  screen.type(pw(), "x\r");
  // The space runs out only now, after the window has been opened and the answer given, so the log
  // is what the failure hits.
  files.diskspace = 0;
  screen.answermessagebox(id_ok);  // the warning
  printas("Ann", "Lee");
  ASSERT_EQ(screen.printouts.size(), 1u) << "the score still prints";
  EXPECT_EQ(screen.printouts[0], results("Ann", "Lee", "0", "1"));
  const TMessageBoxCall& box = screen.messageboxes.back();
  EXPECT_EQ(box.caption, "Warning");
  EXPECT_EQ(box.flags, 48u);
  EXPECT_EQ(box.text, "Cannot add to the results log " + (dir / "results.tsv").string() +
                          ": the disk is full. This score is not in the results log; the lines "
                          "already there are kept.");
  // The score was printed, so it is set back although the log could not take it.
  EXPECT_EQ(run().numbertried(), 0);
  EXPECT_EQ(screen.focus(), &pw());
}

TEST_F(PracticeJudging, ALogThatIsAFolderIsReportedAndNothingElseIsLost) {
  start("1", "1");
  // A folder under the log's name makes adding to it fail.
  std::filesystem::create_directory(dir / "results.tsv");
  screen.type(pw(), "x\r");
  screen.answermessagebox(id_no);
  screen.answermessagebox(id_ok);  // the warning
  screen.choosemenu(pw(), cmquitpractice);
  const TMessageBoxCall& box = screen.messageboxes.back();
  EXPECT_EQ(box.caption, "Warning");
  // Only the beginning is compared, as the reason after the colon is not fixed by this test.
  EXPECT_EQ(
      box.text.rfind("Cannot add to the results log " + (dir / "results.tsv").string() + ": ", 0),
      0u)
      << box.text;
  // The folder is still there: it was not removed or replaced to make room for a log.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "results.tsv"));
  EXPECT_FALSE(screen.state(pw()).visible) << "Quit ends the run all the same";
  EXPECT_EQ(screen.focus(), window.get());
}

// Quit with the score unprinted, where the log is a pipe that nothing writes or a device:
// the append neither waits nor reads for ever, and the window goes on.
TEST_F(PracticeJudging, ALogThatIsNoFileIsReportedAndQuitDoesNotWaitForIt) {
  const struct {
    const char* what;
    void (*make)(const std::filesystem::path&);
  } cases[] = {
      {"a pipe", makefifo},
      {"a link to /dev/zero",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the round before left; in the first round there is nothing to remove, which is
    // no error. For the link, the link itself is removed and not the device it leads to.
    std::filesystem::remove(dir / "results.tsv");
    c.make(dir / "results.tsv");
    start("1", "1");
    screen.type(pw(), "x\r");
    screen.answermessagebox(id_no);
    screen.answermessagebox(id_ok);  // the warning
    screen.choosemenu(pw(), cmquitpractice);
    const TMessageBoxCall& box = screen.messageboxes.back();
    EXPECT_EQ(box.caption, "Warning");
    // Both cases must give the same reason: the log is refused for being no regular file, and the
    // link is judged by what it leads to.
    EXPECT_EQ(box.text, "Cannot add to the results log " + (dir / "results.tsv").string() +
                            ": it is not a regular file. This score is not in the results log; "
                            "the lines already there are kept.");
    EXPECT_FALSE(screen.state(pw()).visible);
    EXPECT_EQ(screen.focus(), window.get());
  }
}

// Closing the program during a run (Exit, Alt+X, the main window's close box) ends the run as
// Quit does.
TEST_F(PracticeJudging, ClosingTheProgramDuringARunAsksThePrintQuestionAndLogs) {
  start("1", "1");
  fixtime();
  screen.type(pw(), "x\r");
  // No is the single reply queued, so closing may ask nothing beyond the print question.
  screen.answermessagebox(id_no);
  window->closewindow();
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, "Do you want to print out practice results?");
  // The unprinted score is logged without names, as after Quit and No. The header is a plain
  // character pointer and has to become a string before the literal can be added to it.
  EXPECT_EQ(log(), std::string(header) + "2026-12-24T07:30:05\t\t\t0\t1\tsodium chloride\n");
  EXPECT_FALSE(window->created());
}

TEST_F(PracticeJudging, ThePracticeKeysAreTheCharactersOfNamesAndSymbols) {
  start();
  // The two escapes are accented Latin-1 letters. All these characters are accepted in one answer,
  // so the text comes back unchanged and without a beep.
  screen.type(pw(), "Fe[CN]-'\xE9\xC0 (2)");
  EXPECT_EQ(run().studentanswer(), "Fe[CN]-'\xE9\xC0 (2)");
  EXPECT_EQ(screen.beeps, 0);
  // Nine keys, each refused with its own beep. 0xD7 and 0xF7 are the multiplication and division
  // signs, which lie among the accented letters in Latin-1, so a plain range test for letters
  // would let them in.
  screen.type(pw(), "+.,;*/\xD7\xF7\t");
  EXPECT_EQ(run().studentanswer(), "Fe[CN]-'\xE9\xC0 (2)");
  EXPECT_EQ(screen.beeps, 9);
}
