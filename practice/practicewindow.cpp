#include "practice/practicewindow.h"

#include <string>

#include "dialogs/dialogs.h"
#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "practice/paintpractice.h"

TPracticeWindow::TPracticeWindow(TWindowsObject* AParent, std::string_view ATitle,
                                 const PCollection& acations, const PCollection& aanions,
                                 TRandom& random)
    : TWindow(AParent, ATitle),
      steps(*this, [this] { runended(); }),
      practice(acations, aanions, random, steps),
      cations(acations),
      anions(aanions) {
  Attr.Style = ws_maximize;
  loadmenu("Menu_2");
  bigfont = createfont({.height = 30, .weight = 700, .pitchandfamily = 0x22, .facename = "Helv"});
  oncommand(id_ok, &TPracticeWindow::enter);
  onmessage(wm_char, &TPracticeWindow::addtoanswer);
  oncommand(cmprintresults, &TPracticeWindow::printresults);
  oncommand(cmquitpractice, &TPracticeWindow::stop);
  Attr.CloseCommand = cmquitpractice;  // the close box is Quit
}

TPracticeWindow::~TPracticeWindow() {
  deletefont(bigfont);
}

void TPracticeWindow::paint(TCanvas& dc) {
  const TCaretPlace caret = paintpractice(dc, practice, bigfont);
  setcaretpos(caret.x, caret.y);
}

void TPracticeWindow::initialize() {
  practice.initialize();
}

void TPracticeWindow::start(int16_t highestcation, int16_t highestanion) {
  practice.highestcation = highestcation;
  practice.highestanion = highestanion;
  practice.initialize();
}

void TPracticeWindow::enter(TMessage&) {
  practice.ok();
}

void TPracticeWindow::addtoanswer(TMessage& msg) {
  practice.addtoanswer(static_cast<char>(msg.wparam & 0xFF));
}

void TPracticeWindow::printresults(TMessage&) {
  namerecord names{};
  TNameDialog namedialog(root(), "NameDlg");
  namedialog.settransferbuffer(names);
  if (namedialog.execute() == id_cancel) {
    setfocus();
    return;
  }
  const int reply = messagebox(this, "Make sure your printer is ready!!", "Information",
                               mb_okcancel | mb_iconexclamation);
  if (reply == id_cancel) {
    setfocus();
    return;
  }
  const std::string page = resultstext(fieldtext(names.firstname), fieldtext(names.lastname),
                                       practice.numbercorrect, practice.numbertried);
  // Nothing reached the paper when sending failed, so the score is kept for another try.
  if (sendtoprinter(this, page, "The practice results could not be printed.", "Practice results"))
    practice.resetcounters();
  invalidate(false);
  setfocus();
}

void TPracticeWindow::stop(TMessage& msg) {
  destroycaret();
  if (practice.numbertried != 0 && messagebox(this, "Do you want to print out practice results?",
                                              "Information", mb_yesno | mb_iconquestion) == id_yes)
    printresults(msg);
  show(sw_hide);
  if (Parent) Parent->sendmessage(wm_okdokey);
}

void TPracticeWindow::runended() {
  const bool nocations = !cations || cations->Count() == 0;
  const bool noanions = !anions || anions->Count() == 0;
  const std::string which = nocations && noanions ? "the cation and anion lists are"
                            : nocations           ? "the cation list is"
                                                  : "the anion list is";
  messagebox(
      this, "The practice ends here: " + which + " empty now, so there is no question left to ask.",
      "Warning", mb_ok | mb_iconexclamation);
  TMessage msg;
  stop(msg);
}
