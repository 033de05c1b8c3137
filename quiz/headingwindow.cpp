/*
 * Keeps the quiz heading in a text editor that is hidden, not closed, between uses. Done and the
 * close command both go through keepheading and then hide the window, but only Done also sends the
 * parent wm_doneheading. The heading is handed on from the editor's lines, not from the file, so a
 * failed save does not change what the quiz gets.
 */
#include "quiz/headingwindow.h"

#include <string>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ownfile.h"
#include "data/text.h"
#include "platform/platform.h"

THeadingWindow::THeadingWindow(TWindowsObject* AParent, const std::filesystem::path& folder,
                               TFileSystem& files)
    : TFileWindow(AParent, headingtitle, (folder / headingfile).string(), files),
      folder(folder),
      files(files) {
  // Maximized alone: no system menu, no boxes, no sizing border.
  Attr.Style = ws_maximize;
  // A close request saves the heading and hides it: the editing ends without a quiz.
  Attr.CloseCommand = cmcloseheading;
  loadmenu("Menu_3");
  oncommand(cmdoneheading, &THeadingWindow::doneheading);
  oncommand(cmcloseheading, &THeadingWindow::closeheading);
}

void THeadingWindow::setupwindow() {
  TFileWindow::setupwindow();
  // The file's name, not its path, and never translated.
  setcaption(std::string(headingtitle) + " - " + headingfile,
             fill(ansitext(ktr("quiz", "Quiz Heading - %1")), {headingfile}));
}

void THeadingWindow::paint(TCanvas& dc) {
  TFont old = dc.selectfont(TFont::ansifixed);
  TFileWindow::paint(dc);
  dc.selectfont(old);
}

void THeadingWindow::keepheading(std::string_view what) {
  // The folder check comes first, and savefile runs only if it passes. Otherwise saved just holds
  // success, so the box below takes its reason from the check.
  TStatus own = withinfolder(folder, folder / headingfile, files);
  TStatus saved = own ? savefile() : TStatus::success();
  if (!own || !saved)
    messagebox(this,
               std::string(what) + "\n\n" + (own ? saved.message() : sentence(own.message())) + ".",
               "Warning", mb_ok | mb_iconexclamation);
}

void THeadingWindow::closeheading(TMessage&) {
  keepheading(ansitext(ktr("quiz", "The heading could not be saved.")));
  show(sw_hide);
  if (Parent)
    if (auto* parent = dynamic_cast<TWindow*>(Parent)) parent->setfocus();
}

bool THeadingWindow::canclose() {
  // A hidden window is skipped here: closeheading and doneheading save before they hide it.
  if (isvisible()) keepheading(ansitext(ktr("quiz", "The heading could not be saved.")));
  return TFileWindow::canclose();
}

void THeadingWindow::doneheading(TMessage&) {
  keepheading(ansitext(
      ktr("quiz", "The heading could not be saved; the quiz is made from it all the same.")));
  // canclear returns true here, so the window hides even after a failed save, and does so before
  // the parent is told.
  if (canclear()) show(sw_hide);
  if (Parent) Parent->sendmessage(wm_doneheading);
}

void THeadingWindow::edit() {
  show(sw_shownormal);
  setfocus();
}

void THeadingWindow::putaway() {
  show(sw_hide);
}

std::vector<std::string> THeadingWindow::headinglines() const {
  std::vector<std::string> out;
  const int count = Editor->getnumlines();
  for (int i = 0; i < count; ++i) out.push_back(Editor->getline(i));
  return out;
}
