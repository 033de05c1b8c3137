#include "app/symbolwindow.h"

#include "data/text.h"
#include "platform/dialog.h"
#include "platform/platform.h"

TSymbolWindow::TSymbolWindow(TWindowsObject* AParent, std::string_view ATitle,
                             std::filesystem::path folder, TFileSystem& files)
    : TWindow(AParent, ATitle), Files(files), home(std::move(folder)), ionfiles(home, files) {
  loadmenu("Menu_1");
  // Before the scroller exists, so that it finds a vertical bar and no horizontal one.
  Attr.Style |= ws_vscroll;
  Scroller = std::make_unique<TScroller>(this, 8, 15, 80, 400);
  filename = "Untitled";
  loaded = ionfiles.loadions(cations, anions);
  thequiz = std::make_unique<TCollection>(10, 5);
  thechoices = std::make_unique<TCollection>(5, 2);
  choice.choice[0] = 1;
  choice.choice[1] = 0;
  // The child windows, in this order: practice window, heading editor, quiz window.
  practicewindow = new TPracticeWindow(this, practicetitle, cations, anions, generator);
  headingwindow = new THeadingWindow(this, home, Files);
  quizwindow = new TQuizWindow(thequiz, this, filename);

  oncommand(cmprint, &TSymbolWindow::print);
  oncommand(cmadd, &TSymbolWindow::addion);
  oncommand(cmdelete, &TSymbolWindow::deleteion);
  oncommand(cmchange, &TSymbolWindow::changeion);
  oncommand(cmsort, &TSymbolWindow::sort);
  oncommand(cmpractice, &TSymbolWindow::practice);
  oncommand(cmhelpindex, &TSymbolWindow::cmhelp);
  oncommand(cmusinghelp, &TSymbolWindow::CMIndex);
  oncommand(cmnew, &TSymbolWindow::newquiz);
  oncommand(cmopen, &TSymbolWindow::openquiz);
  // cm_Exit stays unbound: the framework's Exit closes the main window.
  onmessage(wm_destroy, &TSymbolWindow::wmdestroy);
  onmessage(wm_okdokey, &TSymbolWindow::reshowit);
  onmessage(wm_doneheading, &TSymbolWindow::doneheading);
  onmessage(wm_quizok, &TSymbolWindow::quizok);
  onmessage(wm_quiznotok, &TSymbolWindow::quiznotok);
}

TSymbolWindow::~TSymbolWindow() {
  cations.reset();
  anions.reset();
  thequiz.reset();
  thechoices.reset();
}

void TSymbolWindow::setupwindow() {
  TWindow::setupwindow();
  // The children in the order they were made: practice window, heading editor, quiz window.
  for (TWindowsObject* child : children())
    if (auto* window = dynamic_cast<TWindow*>(child)) window->show(sw_hide);
}

void TSymbolWindow::getwindowclass(TWindowClass& AWndClass) {
  TWindow::getwindowclass(AWndClass);
  AWndClass.icon = "Icon_1";
}

// The scroller sizes its range from the page drawn here (TWindow::paintpage).
void TSymbolWindow::paint(TCanvas& dc) {
  paintionlists(dc, *cations, *anions);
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

namespace {

std::string loadproblem(const TLoadReport& report, const std::filesystem::path& file,
                        const TCollection& list, std::string_view kind) {
  switch (report.state) {
    case TFileState::clean:
      return {};
    case TFileState::missing:
      return "The " + std::string(kind) + " list file " + file.string() +
             " was not found. The program starts with an empty " + std::string(kind) +
             " list; the file is made when a list is next changed.";
    case TFileState::damaged:
      break;
  }
  std::string text = sentence(report.status.message());
  if (!text.empty() && text.back() != '.') text += '.';
  if (report.folder)
    return text + " The program starts with an empty " + std::string(kind) +
           " list, which cannot be saved until that folder is renamed or moved.";
  if (report.special)
    return text + " The program starts with an empty " + std::string(kind) +
           " list, which cannot be saved until that file is renamed or moved.";
  return text + " The program starts with the " + std::to_string(list.Count()) + " " +
         std::string(kind) + (list.Count() == 1 ? "" : "s") +
         " it could read. The file as it was is kept as " + TIonFiles::backupname(file).string() +
         " before the list is saved again.";
}
}  // namespace

void TSymbolWindow::firstshown() {
  tellloadproblems();
}

void TSymbolWindow::tellloadproblems() {
  std::string text = loadproblem(loaded.cations, ionfiles.cationpath(), *cations, "cation");
  std::string anion = loadproblem(loaded.anions, ionfiles.anionpath(), *anions, "anion");
  if (!anion.empty()) text += (text.empty() ? "" : "\n\n") + anion;
  if (!text.empty()) messagebox(this, text, "Warning", mb_ok | mb_iconexclamation);
}
