#include "app/symbolwindow.h"

#include "ions/paintions.h"
#include "platform/dialog.h"
#include "platform/platform.h"

TSymbolWindow::TSymbolWindow(TWindowsObject* AParent, std::string_view ATitle,
                             std::filesystem::path folder, TFileSystem& files, TRandom& random)
    : TWindow(AParent, ATitle),
      generator(random),
      home(std::move(folder)),
      files(files),
      lists(home, files),
      desk(*this, lists.cationlist(), lists.anionlist(), generator, home, files, lists.language()) {
  loadmenu("Menu_1");
  // Before the scroller exists, so that it finds a vertical bar and no horizontal one.
  Attr.Style |= ws_vscroll;
  Scroller = std::make_unique<TScroller>(this, 8, 15, 80, 400);
  Attr.Name = "main";
  choice.choice[0] = 1;
  choice.choice[1] = 0;
  // The heading editor, the quiz window and the practice window are made when first opened.

  oncommand(cmprint, &TSymbolWindow::print);
  oncommand(cmadd, &TSymbolWindow::addion);
  oncommand(cmdelete, &TSymbolWindow::deleteion);
  oncommand(cmchange, &TSymbolWindow::changeion);
  oncommand(cmsort, &TSymbolWindow::sort);
  oncommand(cmundo, &TSymbolWindow::undo);
  oncommand(cmpractice, &TSymbolWindow::practice);
  oncommand(cmhelpindex, &TSymbolWindow::cmhelp);
  oncommand(cmusinghelp, &TSymbolWindow::CMIndex);
  oncommand(cmnew, &TSymbolWindow::newquiz);
  oncommand(cmopen, &TSymbolWindow::openquiz);
  oncommand(cmanswerkey, &TSymbolWindow::answerkey);
  oncommand(cmclassset, &TSymbolWindow::classset);
  oncommand(cmexport, &TSymbolWindow::exportquiz);
  oncommand(cmprintsetup, &TSymbolWindow::printsetup);
  oncommand(cmpreview, &TSymbolWindow::previewprintouts);
  // The preview's check mark shows the choice the platform kept from the last run.
  checkmenuitem(cmpreview, ::previewprintouts());
  oncommand(cmchooseions, &TSymbolWindow::chooseions);
  oncommand(cmquizfromselection, &TSymbolWindow::quizfromselection);
  oncommand(cmclasssetfromselection, &TSymbolWindow::classsetfromselection);
  oncommand(cmpracticeselection, &TSymbolWindow::practiceselection);
  oncommand(cmclassmisses, &TSymbolWindow::classmisses);
  // cm_Exit stays unbound: the framework's Exit closes the main window.
  onmessage(wm_destroy, &TSymbolWindow::wmdestroy);
  onmessage(wm_okdokey, &TSymbolWindow::reshowit);
  onmessage(wm_doneheading, &TSymbolWindow::doneheading);
  onmessage(wm_quizok, &TSymbolWindow::quizok);
  onmessage(wm_quiznotok, &TSymbolWindow::quiznotok);
}

TSymbolWindow::~TSymbolWindow() = default;

void TSymbolWindow::setupwindow() {
  TWindow::setupwindow();
  // A child made before the window stays hidden until its command shows it.
  for (TWindowsObject* child : children())
    if (auto* window = dynamic_cast<TWindow*>(child)) window->show(sw_hide);
}

bool TSymbolWindow::canclose() {
  if (!keeplists()) return false;
  if (!desk.keepquiz()) return false;
  return TWindow::canclose();
}

void TSymbolWindow::getwindowclass(TWindowClass& AWndClass) {
  TWindow::getwindowclass(AWndClass);
  AWndClass.icon = "Icon_1";
}

TExtent TSymbolWindow::firstsize() const {
  const TExtent titles = fontextent(TFont::ansifixed, columntitlestext());
  return {15 + titles.width + 15, 35 + 25 * (titles.height + 4)};
}

// The scroller sizes its range from the page drawn here (TWindow::paintpage).
void TSymbolWindow::paint(TCanvas& dc) {
  paintionlists(dc, lists.cations(), lists.anions());
}

void TSymbolWindow::cmhelp(TMessage&) {
  winhelp(this, "kelvora.HLP", help_Index, kelvora_index);
}

void TSymbolWindow::CMIndex(TMessage&) {
  winhelp(this, "WINHELP.HLP", help_Index, 0);
}

void TSymbolWindow::wmdestroy(TMessage&) {
  winhelp(this, "WINHELP.HLP", help_Quit, 0);
  winhelp(this, "kelvora.HLP", help_Quit, 0);
  postquitmessage(0);
}

void TSymbolWindow::reshowit(TMessage&) {
  setfocus();
}

void TSymbolWindow::firstshown() {
  tellloadproblems();
}

void TSymbolWindow::tellloadproblems() {
  if (TStatus loaded = lists.loadproblems(); !loaded) warn(loaded.message());
}
