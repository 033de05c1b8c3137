#include "quiz/headingwindow.h"

#include <string>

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
  // A close request hides it (Attr.CloseCommand 0): the editing ends without a quiz.
  loadmenu("Menu_3");
  oncommand(cmdoneheading, &THeadingWindow::doneheading);
}

void THeadingWindow::setupwindow() {
  TFileWindow::setupwindow();
  setcaption(std::string(headingtitle) + " - " + headingfile);
}

void THeadingWindow::paint(TCanvas& dc) {
  TFont old = dc.selectfont(TFont::ansifixed);
  TFileWindow::paint(dc);
  dc.selectfont(old);
}

void THeadingWindow::doneheading(TMessage&) {
  TStatus own = withinfolder(folder, folder / headingfile, "cannot save", files);
  TStatus saved = own ? savefile() : TStatus::success();
  if (!own || !saved)
    messagebox(this,
               "The heading could not be saved; the quiz is made from it all the same.\n\n" +
                   (own ? saved.message() : sentence(own.message())) + ".",
               "Warning", mb_ok | mb_iconexclamation);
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
