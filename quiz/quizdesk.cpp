#include "quiz/quizdesk.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/number.h"
#include "data/text.h"
#include "platform/dialog.h"
#include "platform/filedialog.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/printprompt.h"
#include "quiz/answerkey.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"
#include "quiz/quizfiledialog.h"

namespace {
std::string savequestion() {
  return ansitext(ktr("quiz", "Do you want to save the quiz?"));
}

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

// Where Save As writes a chosen path: its folder, its name cut to 8 characters, ".quz"
// whatever extension was typed.
std::string quizsavepath(const std::string& chosen) {
  const TSplitPath parts = splitpath(chosen);
  return parts.dir + parts.name.substr(0, 8) + ".quz";
}
}  // namespace

TQuizDesk::TQuizDesk(TWindow& owner, const PCollection& cations, const PCollection& anions,
                     TRandom& random, std::filesystem::path folder, TFileSystem& files,
                     const TNameLanguage& language)
    : owner(owner),
      Cations(cations),
      Anions(anions),
      Language(language),
      Random(random),
      folder(std::move(folder)),
      files(files),
      thequiz(std::make_unique<TCollection>(10, 5)),
      thechoices(std::make_unique<TCollection>(5, 2)),
      Keyquiz(std::make_unique<TCollection>(10, 5)) {}

TQuizDesk::~TQuizDesk() = default;

THeadingWindow& TQuizDesk::makeheading() {
  if (!Headingwindow) {
    Headingwindow = std::make_unique<THeadingWindow>(&owner, folder, files);
    // An owner not yet created makes it with its own window, as its other children.
    if (owner.created()) Headingwindow->create();
  }
  return *Headingwindow;
}

TQuizWindow& TQuizDesk::makequizwindow() {
  if (!Quizwindow) {
    Quizwindow = std::make_unique<TQuizWindow>(thequiz, &owner, Filename);
    if (owner.created()) Quizwindow->create();
  }
  return *Quizwindow;
}

void TQuizDesk::warn(std::string_view text) {
  messagebox(&owner, text, "Warning", mb_ok | mb_iconexclamation);
}

void TQuizDesk::print(std::string_view bytes, std::string_view what, std::string_view document) {
  print(std::vector<TPrintSection>{{"", std::string(bytes)}}, what, document);
}

void TQuizDesk::print(const std::vector<TPrintSection>& sections, std::string_view what,
                      std::string_view document) {
  TPrintBoxes talk(&owner);
  const TStatus printed = sendtoprinter(sections, document, talk);
  if (!printed && !printended(printed)) warn(printfailure(what, printed));
}

void TQuizDesk::setfilename(std::string name) {
  Filename = std::move(name);
  // A quiz window not yet made takes the name as its caption when it is.
  if (Quizwindow) Quizwindow->showname(Filename);
}

void TQuizDesk::newquiz(const TSelection& selection) {
  Editingset = false;
  Selection = selection;
  setfilename(std::string(untitled));
  heading().edit();
}

TGenerated TQuizDesk::generate(const std::vector<std::string>& heading, const TSelection& selection,
                               TRandom& random) {
  TGenerated made = generateinto(heading, selection, random, *thequiz, *thechoices);
  if (made) {
    keepforkey();
    Exportset = false;
  }
  return made;
}

bool TQuizDesk::canexport() {
  if (Exportset || Keyquiz->Count() > 0) return true;
  warn(ansitext(ktr("quiz",
                    "There is no quiz to export. Make one with New or Class Set or open one with "
                    "Open first.")));
  return false;
}

void TQuizDesk::exportquiz(TExportFormat format) {
  if (!canexport()) return;
  std::vector<TExportQuiz> quizzes;
  if (Exportset) {
    for (std::size_t i = 0; i < Setversions.size(); ++i)
      quizzes.push_back(exportable(*Setversions[i], *Cations, *Anions,
                                   versionline(static_cast<int>(i)), Language));
  } else {
    const std::string name =
        Filename == untitled ? ansitext(ktr("quiz", "Quiz")) : splitpath(Filename).name;
    quizzes.push_back(exportable(*Keyquiz, *Cations, *Anions, name, Language));
  }
  const int count = static_cast<int>(quizzes.size());
  std::string path;
  for (;;) {
    TFileDialog dialog(&owner, sd_FileSave, path, files);
    if (dialog.execute() != id_ok) return;
    // The names as the teacher reads them, and as the system spells them.
    const std::vector<std::string> named = exportfiles(format, path, count);
    const std::vector<std::string> targets = exportfiles(format, textpath(path).string(), count);
    if (targets.empty()) {
      messagebeep();
      continue;
    }
    std::vector<std::string> existing;
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (fileexists(files, targets[i])) existing.push_back(named[i]);
    if (!existing.empty()) {
      Reply = static_cast<int16_t>(messagebox(&owner, classsetoverwrite(existing, named),
                                              "Information", mb_yesno | mb_iconquestion));
      if (Reply == id_no) continue;
    }
    const TStatus saved = writeexport(format, quizzes, targets, files);
    if (saved) {
      messagebox(&owner,
                 fill(ansitext(ktr("quiz", "The quiz was exported as %1.")), {filesnamed(named)}),
                 "Information", mb_ok);
      return;
    }
    // Versions in files of their own: those before the one that failed stay written.
    warn((targets.size() > 1 ? ansitext(ktr("quiz", "The quiz was not exported whole."))
                             : ansitext(ktr("quiz", "The quiz was not exported."))) +
         "\n\n" + sentence(saved.message()) + ".");
  }
}

void TQuizDesk::keepforkey() {
  Keyquiz->FreeAll();
  for (int i = 0; i < thequiz->Count(); ++i) {
    const TQuiz& line = *thequiz->at<TQuiz>(i);
    // As many lines as the quiz holds, so every one fits.
    (void)Keyquiz->Insert(std::make_unique<TQuiz>(line.letters, line.sub));
  }
}

TGenerated TQuizDesk::generateinto(const std::vector<std::string>& heading,
                                   const TSelection& selection, TRandom& random, TCollection& quiz,
                                   TCollection& choices) const {
  return generatequiz(heading, *Cations, *Anions, selection, random, quiz, choices, Language);
}

void TQuizDesk::headingdone() {
  if (Editingset) {
    classsetdone();
    return;
  }
  heading().putaway();
  TGenerated made = generate(heading().headinglines(), Selection, Random);
  owner.setfocus();
  if (!made) {
    warn(made.status.message());
    return;
  }
  // A quiz opened while the heading was being edited named its file: the new quiz has none,
  // so that it is offered for saving and not taken for that file.
  setfilename(std::string(untitled));
  Unsaved = true;
  preview();
}

bool TQuizDesk::keepquiz() {
  if (!Unsaved || thequiz->Count() == 0) return true;
  Reply = static_cast<int16_t>(
      messagebox(&owner, savequestion(), "Information", mb_yesnocancel | mb_iconquestion));
  if (Reply == id_cancel) return false;
  if (Reply == id_no) return true;
  return saveas();
}

void TQuizDesk::preview() {
  view().showfromtop();
}

void TQuizDesk::offersave() {
  if (Filename != untitled) return;
  Reply = static_cast<int16_t>(
      messagebox(&owner, savequestion(), "Information", mb_yesno | mb_iconquestion));
  // No lets the quiz go; a Save As cancelled keeps it to be asked about at quitting.
  if (Reply == id_no) Unsaved = false;
  if (Reply == id_yes) saveas();
}

void TQuizDesk::printchosen() {
  Reply = static_cast<int16_t>(
      messagebox(&owner, printerready, "Information", mb_okcancel | mb_iconquestion));
  if (Reply == id_cancel) return;
  // A printout that failed is reported there; the quiz is still offered for saving.
  print(printquiz(*thequiz), ansitext(ktr("quiz", "The quiz could not be printed.")),
        ansitext(ktr("quiz", "Quiz")));
  offersave();
  if (Quizwindow) Quizwindow->putaway();
  owner.setfocus();
}

void TQuizDesk::dontprintchosen() {
  offersave();
  if (Quizwindow) Quizwindow->putaway();
  thequiz->FreeAll();
  Unsaved = false;
  owner.setfocus();
}

void TQuizDesk::openquiz() {
  std::string namefile = "*.quz";
  TMyfiledialog dialog(&owner, "Mydialog", namefile, files);
  if (dialog.execute() == id_cancel) return;
  TQuizLoad loaded = loadfile(namefile);
  if (!loaded.replaced) {
    // The old quiz under this file's name could be printed or lost as if it were the file.
    std::string why = loaded.status
                          ? fill(ansitext(ktr("quiz", "%1 could not be read")), {namefile})
                          : loaded.status.message();
    warn(ansitext(ktr("quiz", "The quiz file could not be opened; the quiz stays as it was.")) +
         "\n\n" + sentence(why) + ".");
    return;
  }
  setfilename(namefile);
  Unsaved = false;
  preview();
  if (!loaded.status)
    warn(
        ansitext(ktr(
            "quiz", "Only part of the quiz file could be read; the quiz window shows that part.")) +
        "\n\n" + sentence(loaded.status.message()) + ".");
}

TQuizLoad TQuizDesk::loadfile(const std::string& path) {
  TQuizLoad loaded = loadquizfile(textpath(path), thequiz, files);
  if (loaded.replaced) {
    keepforkey();
    Exportset = false;
  }
  return loaded;
}

TStatus TQuizDesk::filesave() {
  return savequizfile(textpath(Filename), *thequiz, files);
}

bool TQuizDesk::asksavepath(std::string& path, const TTargetsOf& targetsof) {
  for (;;) {
    TFileDialog dialog(&owner, sd_FileSave, path, files);
    if (dialog.execute() != id_ok) return false;
    const TSaveTargets targets = targetsof(path);
    if (targets.files.empty()) {
      messagebeep();
      continue;
    }
    if (!targets.notice.empty()) {
      if (unfitfilename(targets.name)) {
        warn(ansitext(ktr("quiz", "You may not use a space in a file name!!")));
        continue;
      }
      Reply = static_cast<int16_t>(
          messagebox(&owner, targets.notice, "Information", mb_okcancel | mb_iconquestion));
      if (Reply == id_cancel) continue;
    }
    std::vector<std::filesystem::path> existing;
    for (const std::filesystem::path& target : targets.files)
      if (fileexists(files, target)) existing.push_back(target);
    if (!existing.empty()) {
      const std::string question = targets.overwrite
                                       ? targets.overwrite(existing)
                                       : ansitext(ktr("quiz", "File Already Exists.  Overwrite?"));
      Reply = static_cast<int16_t>(
          messagebox(&owner, question, "Information", mb_yesno | mb_iconquestion));
      if (Reply == id_no) continue;
    }
    if (unfitfilename(targets.name)) {
      warn(ansitext(ktr("quiz", "You may not use a space in a file name!!")));
      continue;
    }
    return true;
  }
}

bool TQuizDesk::saveas() {
  if (thequiz->Count() == 0) return false;
  // The dialog's buffer: empty for a quiz that never had a file, afterwards the path last
  // chosen, so that the dialog comes back with it.
  std::string path = Filename == untitled ? std::string() : Filename;
  for (;;) {
    if (!asksavepath(path, [](const std::string& chosen) {
          const std::string name = splitpath(chosen).name.substr(0, 8);
          if (name.empty()) return TSaveTargets{};
          TSaveTargets targets;
          targets.files = {textpath(quizsavepath(chosen))};
          targets.name = name;
          return targets;
        })) {
      Filename = untitled;
      return false;
    }
    Filename = quizsavepath(path);
    TStatus saved = filesave();
    if (saved) {
      Unsaved = false;
      return true;
    }
    // Unsaved, and said so: the teacher may pick another folder or name, or cancel.
    path = Filename;
    Filename = untitled;
    warn(ansitext(ktr("quiz", "The quiz was not saved.")) + "\n\n" + sentence(saved.message()) +
         ".");
  }
}

void TQuizDesk::printkey() {
  if (Keyquiz->Count() == 0) {
    warn(ansitext(ktr("quiz",
                      "There is no quiz to make an answer key for. Make one with New or open one "
                      "with Open first.")));
    return;
  }
  Reply = static_cast<int16_t>(
      messagebox(&owner, printerready, "Information", mb_okcancel | mb_iconquestion));
  if (Reply == id_cancel) return;
  print(printanswerkey(answerkey(*Keyquiz, *Cations, *Anions, Language)),
        ansitext(ktr("quiz", "The answer key could not be printed.")),
        ansitext(ktr("quiz", "Answer key")));
}

TStatus TQuizDesk::readversions(std::string_view text, int& versions) {
  // No number reads as 0, which is outside the range too.
  const int value = readnumber(text).value_or(0);
  if (value < fewestversions || value > mostversions)
    return TStatus::failure(
        ansitext(ktr("quiz", "You must put a number of versions from 2 to 26!!")));
  versions = value;
  return TStatus::success();
}

void TQuizDesk::newclassset(const TSelection& selection, int versions) {
  Editingset = true;
  Setselection = selection;
  Versions = versions;
  heading().edit();
}

void TQuizDesk::classsetdone() {
  Editingset = false;
  heading().putaway();
  TClassSet set = makeclassset(heading().headinglines(), *Cations, *Anions, Setselection, Versions,
                               Random, Language);
  owner.setfocus();
  if (!set) {
    warn(set.status.message());
    return;
  }
  Reply = static_cast<int16_t>(
      messagebox(&owner, printerready, "Information", mb_okcancel | mb_iconquestion));
  // Cancel prints nothing; the set is still offered for saving, to be opened and printed
  // later.
  if (Reply != id_cancel) {
    // Each version on pages of its own, numbered on their own and named in their footers.
    std::vector<TPrintSection> versions, keys;
    for (std::size_t i = 0; i < set.versions.size(); ++i) {
      const std::string version = versionline(static_cast<int>(i));
      versions.push_back(
          {fill(ansitext(ktr("quiz", "Class set, %1")), {version}), printquiz(*set.versions[i])});
      keys.push_back({fill(ansitext(ktr("quiz", "Answer keys, %1")), {version}),
                      printanswerkey(answerkey(*set.versions[i], *Cations, *Anions, Language))});
    }
    print(versions, ansitext(ktr("quiz", "The class set could not be printed.")),
          ansitext(ktr("quiz", "Class set")));
    print(keys, ansitext(ktr("quiz", "The answer keys could not be printed.")),
          ansitext(ktr("quiz", "Answer keys")));
  }
  Reply = static_cast<int16_t>(
      messagebox(&owner, ansitext(ktr("quiz", "Do you want to save the class set?")), "Information",
                 mb_yesno | mb_iconquestion));
  if (Reply == id_yes) saveset(set);
  Setversions = std::move(set.versions);
  Exportset = true;
  owner.setfocus();
}

bool TQuizDesk::saveset(const TClassSet& set) {
  const int count = static_cast<int>(set.versions.size());
  std::string path;
  for (;;) {
    if (!asksavepath(path, [count](const std::string& chosen) {
          TSaveTargets targets;
          // The names as the system spells them (the dialog's path is the program's text),
          // cut by their characters, and told as the program's text of those same names.
          const std::string ondisk = textpath(chosen).string();
          std::vector<std::string> all;
          for (const std::string& file : classsetfiles(ondisk, count)) {
            targets.files.emplace_back(file);
            all.push_back(pathtext(file));
          }
          // The name as cut for the files (six characters and "-a"): a space past the cut
          // is in no file's name.
          targets.name = splitpath(chosen).name.substr(0, 6);
          if (targets.files.empty()) return targets;
          targets.notice = classsetnotice(ondisk, all);
          targets.overwrite = [all, files = targets.files](
                                  const std::vector<std::filesystem::path>& existing) {
            // The program's texts of the files that exist, in the set's order.
            std::vector<std::string> named;
            for (std::size_t i = 0; i < files.size(); ++i)
              if (std::find(existing.begin(), existing.end(), files[i]) != existing.end())
                named.push_back(all[i]);
            return classsetoverwrite(named, all);
          };
          return targets;
        }))
      return false;
    std::vector<std::string> targets = classsetfiles(textpath(path).string(), count);
    TStatus saved = saveclassset(set, targets, files);
    if (saved) return true;
    // The versions before the one that failed stay written; the teacher may pick another
    // folder or name, or cancel.
    warn(ansitext(ktr("quiz", "The class set was not saved whole.")) + "\n\n" +
         sentence(saved.message()) + ".");
  }
}
