// The road of a quiz in the main window: Quiz New, the finished heading, the quiz window's
// Print and Don't Print, Quiz Open, and the quiz files.

#include <filesystem>
#include <string>
#include <vector>

#include "app/symbolwindow.h"
#include "data/codepage.h"
#include "data/text.h"
#include "platform/dialog.h"
#include "platform/filedialog.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "quiz/generate.h"
#include "quiz/printquiz.h"
#include "quiz/quizfiledialog.h"

namespace {
constexpr std::string_view untitled = "Untitled";
constexpr std::string_view savequestion = "Do you want to save the quiz?";

// The parts of a chosen save path: its folder (with its separator) and its name without
// the extension.
struct TSplitPath {
  std::string dir, name;
};
TSplitPath splitpath(const std::string& path) {
  std::size_t sep = lastseparator(path);
  TSplitPath out;
  out.dir = sep == std::string::npos ? "" : path.substr(0, sep + 1);
  std::string rest = sep == std::string::npos ? path : path.substr(sep + 1);
  out.name = rest.substr(0, rest.rfind('.'));
  return out;
}
}  // namespace

void TSymbolWindow::newquiz(TMessage&) {
  int16_t cationhigh = 0, anionhigh = 0;
  if (!askhighest(cationhigh, anionhigh)) return;
  cationlimit = cationhigh;
  anionlimit = anionhigh;
  filename = untitled;
  quizwindow->setcaption(filename);
  headingwindow->show(sw_shownormal);
  headingwindow->setfocus();
}

void TSymbolWindow::doneheading(TMessage&) {
  headingwindow->show(sw_hide);
  std::vector<std::string> heading;
  const int lines = headingwindow->Editor->getnumlines();
  for (int i = 0; i < lines; ++i) heading.push_back(headingwindow->Editor->getline(i));
  TGenerated made = generatequiz(heading, *cations, *anions, cationlimit, anionlimit, *random,
                                 *thequiz, *thechoices);
  setfocus();
  if (!made) {
    warn(made.message);
    return;
  }
  // A quiz opened while the heading was being edited named its file: the new quiz has none,
  // so that it is offered for saving and not taken for that file.
  filename = untitled;
  quizwindow->setcaption(filename);
  preview();
}

void TSymbolWindow::preview() {
  if (quizwindow->Scroller) quizwindow->Scroller->scrollto(0, 0);
  // It may be showing already, with the lines of the quiz this one replaced.
  quizwindow->invalidate(true);
  quizwindow->show(sw_showmaximized);
  quizwindow->setfocus();
}

void TSymbolWindow::quizok(TMessage&) {
  reply = static_cast<int16_t>(
      messagebox(this, printerready, "Information", mb_okcancel | mb_iconquestion));
  if (reply == id_cancel) return;
  // A printout that failed is reported there; the quiz is still offered for saving.
  sendtoprinter(this, printquiz(*thequiz), "The quiz could not be printed.", "Quiz");
  if (filename == untitled) {
    reply = static_cast<int16_t>(
        messagebox(this, savequestion, "Information", mb_yesno | mb_iconquestion));
    if (reply == id_yes) saveas();
  }
  quizwindow->show(sw_hide);
  setfocus();
}

void TSymbolWindow::quiznotok(TMessage&) {
  if (filename == untitled) {
    reply = static_cast<int16_t>(
        messagebox(this, savequestion, "Information", mb_yesno | mb_iconquestion));
    if (reply == id_yes) saveas();
  }
  quizwindow->show(sw_hide);
  thequiz->FreeAll();
  setfocus();
}

void TSymbolWindow::openquiz(TMessage&) {
  std::string namefile = "*.quz";
  TMyfiledialog dialog(this, "Mydialog", namefile, Files);
  if (dialog.execute() == id_cancel) return;
  TQuizLoad loaded = loadfile(namefile);
  if (!loaded.replaced) {
    // The old quiz under this file's name could be printed or lost as if it were the file.
    std::string why = loaded.problem.empty() ? namefile + " could not be read" : loaded.problem;
    warn("The quiz file could not be opened; the quiz stays as it was.\n\n" + sentence(why) + ".");
    return;
  }
  filename = namefile;
  quizwindow->setcaption(filename);
  preview();
  if (!loaded.problem.empty())
    warn("Only part of the quiz file could be read; the quiz window shows that part.\n\n" +
         sentence(loaded.problem) + ".");
}

TQuizLoad TSymbolWindow::loadfile(const std::string& path) {
  return loadquizfile(textpath(path), thequiz, Files);
}

std::string TSymbolWindow::filesave() {
  return savequizfile(textpath(filename), *thequiz, Files);
}

bool TSymbolWindow::saveas() {
  if (thequiz->Count() == 0) return false;
  // The dialog's buffer: empty for a quiz that never had a file, afterwards the path last
  // chosen, so that the dialog comes back with it.
  std::string path = filename == untitled ? std::string() : filename;
  for (;;) {
    TFileDialog dialog(this, sd_FileSave, path, Files);
    if (dialog.execute() != id_ok) {
      filename = untitled;
      return false;
    }
    TSplitPath parts = splitpath(path);
    std::string name = parts.name.substr(0, 8);
    if (name.empty()) {
      messagebeep();
      continue;
    }
    std::string target = parts.dir + name + ".quz";
    if (fileexists(Files, textpath(target))) {
      reply = static_cast<int16_t>(messagebox(this, "File Already Exists.  Overwrite?",
                                              "Information", mb_yesno | mb_iconquestion));
      if (reply == id_no) continue;
    }
    if (unfitfilename(name)) {
      warn("You may not use a space in a file name!!");
      continue;
    }
    filename = target;
    std::string error = filesave();
    if (error.empty()) return true;
    // Unsaved, and said so: the teacher may pick another folder or name, or cancel.
    filename = untitled;
    warn("The quiz was not saved.\n\n" + sentence(error) + ".");
    path = target;
  }
}
