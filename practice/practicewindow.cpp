/*
 * Connects the practice run to the screen, the printer and the results log. Keys and menu commands
 * arrive as messages and are handed to the run; what the run wants shown comes back through
 * `steps`, whose current view paint() draws. Beside the run's score the window keeps its own list
 * of wrong verdicts for the printed report, so the two have to be cleared together. Printing and
 * logging read the score, so both must come before resetscore().
 */
#include "practice/practicewindow.h"

#include <string>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/text.h"
#include "dialogs/dialogs.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "practice/paintpractice.h"
#include "practice/report.h"

namespace {
TDateTime systemnow() {
  const TLocalTime t = localtimenow();
  return {t.year, t.month, t.day, t.time.hour, t.time.minute, t.time.second};
}
}  // namespace

TPracticeWindow::TPracticeWindow(TWindowsObject* AParent, std::string_view ATitle,
                                 const PCollection& acations, const PCollection& aanions,
                                 TRandom& random, std::filesystem::path folder, TFileSystem& files,
                                 const TNameLanguage& language)
    // Title stays the English (practicetitle); the platform shows it translated.
    : TWindow(AParent, ATitle),
      steps(
          *this, [this] { runended(); }, [this] { reviewdone(); }),
      Now(systemnow),
      Practice(acations, aanions, random, steps, language),
      cations(acations),
      anions(aanions),
      folder(std::move(folder)),
      files(files) {
  // In this body `folder` and `files` still mean the parameters, and `folder` has already been
  // moved from, so code added here must not read it.
  Attr.Style = ws_maximize;
  Attr.Name = "practice";
  loadmenu("Menu_2");
  BigFont = createfont({.height = 30, .weight = 700, .pitchandfamily = 0x22, .facename = "Helv"});
  oncommand(id_ok, &TPracticeWindow::enter);
  onmessage(wm_char, &TPracticeWindow::addtoanswer);
  oncommand(cmprintresults, &TPracticeWindow::printresults);
  oncommand(cmquitpractice, &TPracticeWindow::stop);
  oncommand(cmreviewmissed, &TPracticeWindow::reviewmissed);
  oncommand(cmprintreport, &TPracticeWindow::printreport);
  Attr.CloseCommand = cmquitpractice;  // the close box is Quit
}

TPracticeWindow::~TPracticeWindow() {
  deletefont(BigFont);
}

void TPracticeWindow::paint(TCanvas& dc) {
  // Its own width, which is less than the screen's when a window manager keeps it smaller.
  const int width = clientsize().width > 0 ? clientsize().width : screensize().width;
  // Where the caret belongs depends on the answer as drawn, so painting reports the place and the
  // caret is moved after each paint.
  const TCaretPlace caret = paintpractice(dc, steps.shown(), BigFont, width);
  setcaretpos(caret.x, caret.y);
}

void TPracticeWindow::start(const TSelection& selection) {
  // The new run starts at 0 of 0, so misses of an earlier run must not reach its report.
  Missed.clear();
  Practice.initialize(selection);
}

// REQUIRES: `tried` is the count read before the run was given the key or Enter. verdict() keeps
// the last answer's verdict while the next one is typed, so only a changed count shows that an
// answer was judged. With 4 tried, a wrong answer makes it 5 and is added; the next letter finds 5
// and 5 and returns, where it would otherwise add the same miss again.
void TPracticeWindow::keepmiss(int tried) {
  if (Practice.numbertried() == tried) return;
  if (const auto& verdict = Practice.verdict(); verdict && !verdict->right)
    Missed.push_back(*verdict);
}

// The run drops its review misses along with the score, and the window its verdicts; without the
// second step a later report would list misses that its score no longer counts.
void TPracticeWindow::resetscore() {
  Practice.resetcounters();
  Missed.clear();
}

void TPracticeWindow::listschanged() {
  Practice.listschanged();
}

void TPracticeWindow::enter(TMessage&) {
  const int tried = Practice.numbertried();
  Practice.ok();
  keepmiss(tried);
}

void TPracticeWindow::addtoanswer(TMessage& msg) {
  const int tried = Practice.numbertried();
  // The character is the low byte of wparam. A key can judge an answer too, since the run takes
  // Enter as a character, so the miss is looked for here just as in enter().
  Practice.addtoanswer(static_cast<char>(msg.wparam & 0xFF));
  keepmiss(tried);
}

// The names are filled in as soon as the name dialog is confirmed. A cancel there leaves them as
// the caller passed them, while a cancel at the printer prompt or a failed printout returns false
// with the names set, and stop() then logs the score under them.
bool TPracticeWindow::printscore(std::string& firstname, std::string& lastname, bool report) {
  namerecord names{};
  TNameDialog namedialog(root(), "NameDlg");
  namedialog.settransferbuffer(names);
  if (namedialog.execute() == id_cancel) return false;
  firstname = fieldtext(names.firstname);
  lastname = fieldtext(names.lastname);
  const int reply = messagebox(this, ansitext(ktr("practice", "Make sure your printer is ready!!")),
                               "Information", mb_okcancel | mb_iconexclamation);
  if (reply == id_cancel) return false;
  // The report takes its time here and logresults() asks the clock again later, so the two stamps
  // may differ a little.
  const std::string page =
      report ? reporttext(firstname, lastname, Now(), Practice.numbercorrect(),
                          Practice.numbertried(), Missed)
             : resultstext(firstname, lastname, Practice.numbercorrect(), Practice.numbertried());
  TPrintBoxes talk(this);
  const TStatus printed = sendtoprinter(page,
                                        report ? ansitext(ktr("practice", "Practice report"))
                                               : ansitext(ktr("practice", "Practice results")),
                                        talk);
  // A failure for which printended() holds brings no warning, but the result is still false, so
  // the callers do not treat the score as printed.
  if (!printed && !printended(printed))
    messagebox(this,
               printfailure(
                   report ? ansitext(ktr("practice", "The practice report could not be printed."))
                          : ansitext(ktr("practice", "The practice results could not be printed.")),
                   printed),
               "Warning", mb_ok | mb_iconexclamation);
  return printed.ok();
}

// The missed names come from the run's review, not from `Missed`, which serves the report. A
// failed append is shown but not returned, so a caller that resets the score afterwards does so
// all the same.
void TPracticeWindow::logresults(const std::string& firstname, const std::string& lastname) {
  TResultsEntry entry;
  entry.time = Now();
  entry.firstname = firstname;
  entry.lastname = lastname;
  entry.right = Practice.numbercorrect();
  entry.tried = Practice.numbertried();
  entry.missed = Practice.review().missednames();
  if (TStatus logged = appendresults(resultspath(), entry, files); !logged)
    messagebox(this,
               sentence(logged.message()) + ". " +
                   ansitext(ktr(
                       "practice",
                       "This score is not in the results log; the lines already there are kept.")),
               "Warning", mb_ok | mb_iconexclamation);
}

void TPracticeWindow::printresults(TMessage&) {
  std::string firstname, lastname;
  // Nothing reached the paper when sending failed, so the score is kept for another try.
  if (printscore(firstname, lastname)) {
    logresults(firstname, lastname);
    resetscore();
    invalidate(false);
  }
  // The dialogs took the focus; it is given back whether or not the page was printed, so typing
  // can go on.
  setfocus();
}

void TPracticeWindow::printreport(TMessage&) {
  std::string firstname, lastname;
  if (printscore(firstname, lastname, true)) {
    logresults(firstname, lastname);
    resetscore();
    invalidate(false);
  }
  setfocus();
}

// With nothing tried there is neither a question nor a log line. Otherwise the score is logged
// once: after a successful printout together with the reset, or below when printing was declined,
// cancelled or failed. In that second case the score is not reset and stays in the run.
void TPracticeWindow::stop(TMessage&) {
  destroycaret();
  std::string firstname, lastname;
  bool printed = false;
  if (Practice.numbertried() != 0 &&
      messagebox(this, ansitext(ktr("practice", "Do you want to print out practice results?")),
                 "Information", mb_yesno | mb_iconquestion) == id_yes)
    if ((printed = printscore(firstname, lastname))) {
      logresults(firstname, lastname);
      resetscore();
    }
  // A score that was not printed is not lost without a trace: the log keeps it.
  if (!printed && Practice.numbertried() != 0) logresults(firstname, lastname);
  // wm_okdokey tells the main window that this one is hidden, so hiding comes first.
  show(sw_hide);
  if (Parent) Parent->sendmessage(wm_okdokey);
}

// Only a visible window is stopped. After Quit an unprinted score is still in the run, so a second
// stop() on the hidden window would ask about it and log it again.
bool TPracticeWindow::canclose() {
  if (isvisible()) {
    TMessage msg;
    stop(msg);
  }
  return TWindow::canclose();
}

void TPracticeWindow::reviewmissed(TMessage&) {
  if (Practice.startreview()) {
    const int left = Practice.review().left();
    messagebox(this,
               // "1 compound" and "2 compounds" are two sources, each with its plurals.
               left == 1 ? ansitext(ktr("practice",
                                        "Review: %n compound you missed will be asked again, each "
                                        "until you answer it right.",
                                        nullptr, left))
                         : ansitext(ktr("practice",
                                        "Review: %n compounds you missed will be asked again, each "
                                        "until you answer it right.",
                                        nullptr, left)),
               "Information", mb_ok | mb_iconinformation);
  } else {
    messagebox(this,
               ansitext(ktr("practice",
                            "There is nothing to review: you have missed no compound since the "
                            "score was last reset.")),
               "Information", mb_ok | mb_iconexclamation);
  }
  setfocus();
}

void TPracticeWindow::reviewdone() {
  messagebox(this,
             ansitext(ktr("practice",
                          "Review done: you have answered every compound you missed right. "
                          "Practice goes on with new questions.")),
             "Information", mb_ok | mb_iconinformation);
}

void TPracticeWindow::runended() {
  // A null list counts as empty. The last text below is chosen without a test of its own, because
  // the run ends only when at least one list is empty.
  const bool nocations = !cations || cations->Count() == 0;
  const bool noanions = !anions || anions->Count() == 0;
  const std::string text =
      nocations && noanions ? ansitext(ktr("practice",
                                           "The practice ends here: the cation and anion lists are "
                                           "empty now, so there is no question left to ask."))
      : nocations           ? ansitext(ktr("practice",
                                           "The practice ends here: the cation list is empty now, so there "
                                                     "is no question left to ask."))
                            : ansitext(ktr("practice",
                                           "The practice ends here: the anion list is empty now, so there is "
                                                     "no question left to ask."));
  messagebox(this, text, "Warning", mb_ok | mb_iconexclamation);
  // stop() is a message handler but reads nothing from its message, so an empty one will do. It
  // follows the box because it hides the window.
  TMessage msg;
  stop(msg);
}
