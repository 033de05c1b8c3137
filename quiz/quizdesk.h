#pragma once
// The quiz desk: the current quiz and everything that goes with it, from Quiz New to the
// printout and the quiz file. It owns the quiz, its used pairs, the file name, the selection,
// the heading editor and the quiz window (each made when it is first opened, as a child of
// the owner) and drives the two through their interfaces, and asks the teacher (message
// boxes, the file dialogs) over the window that owns it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chem/naming.h"
#include "data/catalogue.h"
#include "data/collection.h"
#include "data/filesystem.h"
#include "data/random.h"
#include "data/status.h"
#include "quiz/classset.h"
#include "quiz/export.h"
#include "quiz/generate.h"
#include "quiz/headingwindow.h"
#include "quiz/quizfile.h"
#include "quiz/quizviews.h"
#include "quiz/quizwindow.h"

class TWindow;
struct TPrintSection;

class TQuizDesk {
 public:
  // `owner` is the main window: the parent of the desk's windows, the owner of every
  // question the desk asks, and it gets the focus back when a quiz is done with. The lists
  // are the owner's, only read, through its own pointers. The heading file is KELVORA.HED
  // in `folder`, read when the heading editor is first opened; every file goes through
  // `files`. Quizzes are drawn from `random`, the program's generator.
  // Names are composed and read by `language`, the lists' (followed as it changes).
  TQuizDesk(TWindow& owner, const PCollection& cations, const PCollection& anions, TRandom& random,
            std::filesystem::path folder, TFileSystem& files,
            const TNameLanguage& language = englishlists);
  // The desk's windows go first, leaving the owner's children.
  ~TQuizDesk();
  TQuizDesk(const TQuizDesk&) = delete;
  TQuizDesk& operator=(const TQuizDesk&) = delete;

  // Quiz New after the limits were accepted (or a quiz from the teacher's selection or the
  // class's misses): the heading editor, showing, with the focus.
  void newquiz(const TSelection& selection);
  // Quiz Open: the Open dialog, then the file shown in the quiz window.
  void openquiz();
  // Quiz Answer Key: after the printer prompt, the key of keyquiz() from the lists as they
  // are now, as one printout; a message when no quiz was made or opened yet.
  void printkey();
  // Class Set after the limits (or the selection) and the number of versions were
  // accepted: the heading editor, as for New; its Done then makes, prints and offers to
  // save the set.
  void newclassset(const TSelection& selection, int versions);
  // Quiz Export: whether there is anything to export (the quiz last made or opened, or the
  // class set last made); a message when not.
  bool canexport();
  // Save As for the export's file until it is written or the teacher cancels: a class set
  // made last goes out as its versions (one file for Moodle, a category each; else NAME-a,
  // NAME-b ...), else the quiz last made or opened, with its answers from the lists as
  // they are now. Files that exist are named in a question; a failure is told, naming the
  // file, and the dialog comes back.
  void exportquiz(TExportFormat format);
  // At quitting: a quiz made in this run that was neither saved nor let go (No to the save
  // question, Don't Print) asks "Do you want to save the quiz?": Yes runs Save As, No lets
  // it go, Cancel stays. False to stay (Cancel, or Save As cancelled).
  bool keepquiz();
  // The number typed for Class Set's versions: fewestversions to mostversions.
  static TStatus readversions(std::string_view text, int& versions);
  // What the windows report through the owner: the heading finished (wm_doneheading), the
  // quiz window's "&Print" (wm_quizok) and its "&Don't Print" (wm_quiznotok).
  void headingdone();
  void printchosen();
  void dontprintchosen();

  // Generates a quiz from `heading` and the selection with `random` into the current quiz
  // and its pairs (both left as they were when it is refused); nothing is shown.
  TGenerated generate(const std::vector<std::string>& heading, const TSelection& selection,
                      TRandom& random);
  // The same into collections of the caller's (a class set's quizzes, say), the current
  // quiz left alone.
  TGenerated generateinto(const std::vector<std::string>& heading, const TSelection& selection,
                          TRandom& random, TCollection& quiz, TCollection& choices) const;

  // The current quiz: its heading lines, then the questions; and the pairs it used, one for
  // each formula question, in the order asked.
  const TCollection& quiz() const { return *thequiz; }
  const PCollection& quizlist() const { return thequiz; }
  const TCollection& choices() const { return *thechoices; }
  // The quiz last made or opened in this run, whose key Answer Key prints: the current
  // quiz's lines as they were then (Don't Print frees those, not these).
  const TCollection& keyquiz() const { return *Keyquiz; }
  const std::string& quizfilename() const { return Filename; }
  // What Quiz New's quiz is drawn from.
  const TSelection& selection() const { return Selection; }
  // The teacher's last answer to one of the desk's message boxes.
  int16_t reply() const { return Reply; }

  // Quiz files. loadfile reads `path` into the quiz (kept as it was when the file gives no
  // quiz), which the quiz window follows; filesave writes the quiz to filename() and says
  // whether it could; saveas asks for a name until the quiz is saved or the teacher
  // cancels (then the name is "Untitled") and says whether it was saved; preview shows the
  // quiz window maximized from the quiz's top, with the focus.
  TQuizLoad loadfile(const std::string& path);
  TStatus filesave();
  bool saveas();
  void preview();
  // Names the quiz's file without reading or writing it.
  void setfilename(std::string name);

  // Whether the heading editor has the keyboard (never before it was first opened).
  bool headinghasfocus() const { return Headingwindow && Headingwindow->hasfocus(); }
  // The windows themselves, for the owner's tests: made here if they were not yet.
  THeadingWindow& headingwindow() { return makeheading(); }
  TQuizWindow& quizwindow() { return makequizwindow(); }

 private:
  // "Do you want to save the quiz?" for a quiz without a file.
  void offersave();
  // Done for a class set: makes the versions, prints them and their keys, offers the save.
  void classsetdone();
  // The Save As dialog until the set is saved as NAME-a.quz ... or the teacher cancels.
  bool saveset(const TClassSet& set);
  // The files a path chosen in Save As names (none: it names no file), and the name as it
  // is cut for them, which may hold no space.
  struct TSaveTargets {
    std::vector<std::filesystem::path> files;
    std::string name;
    // A class set's: what the teacher is told before its files are written (OK goes on,
    // Cancel comes back to the dialog), and the overwrite question naming the files of
    // `files` that exist. Empty: the quiz's own "File Already Exists.  Overwrite?".
    std::string notice;
    std::function<std::string(const std::vector<std::filesystem::path>& existing)> overwrite;
  };
  using TTargetsOf = std::function<TSaveTargets(const std::string& path)>;
  // Runs Save As over `path` until the teacher cancels (false) or chooses a path whose
  // files may be written (true, `path` the choice): one that names no file beeps, one
  // whose files exist asks "File Already Exists.  Overwrite?" (No: the dialog again), one
  // whose name holds a space is refused; each time the dialog comes back with the path.
  // With a notice (a class set), a name with a space is refused first, then the notice is
  // shown, then the files that exist are named in the overwrite question.
  bool asksavepath(std::string& path, const TTargetsOf& targetsof);
  // The two windows, each made when first asked for; the desk drives them through their
  // interfaces.
  THeadingWindow& makeheading();
  TQuizWindow& makequizwindow();
  THeadingEditor& heading() { return makeheading(); }
  TQuizView& view() { return makequizwindow(); }
  void keepforkey();
  void warn(std::string_view text);
  // Prints `bytes` as `document`; a failure is told in a Warning that starts with `what`.
  void print(std::string_view bytes, std::string_view what, std::string_view document);
  void print(const std::vector<TPrintSection>& sections, std::string_view what,
             std::string_view document);

  TWindow& owner;
  const PCollection& Cations;
  const PCollection& Anions;
  const TNameLanguage& Language;
  TRandom& Random;
  std::filesystem::path folder;
  TFileSystem& files;
  PCollection thequiz;
  PCollection thechoices;
  std::string Filename{untitled};
  TSelection Selection;
  int16_t Reply = 0;
  bool Unsaved = false;
  // The versions of the class set made last, exported in place of the key's quiz while
  // nothing was made or opened after them.
  std::vector<PCollection> Setversions;
  bool Exportset = false;
  PCollection Keyquiz;
  // What the heading being edited is for: Quiz New's quiz or a class set with its own
  // selection, so that a class set leaves New's as it was.
  bool Editingset = false;
  TSelection Setselection;
  int Versions = 0;
  // Null until first opened; children of `owner`, which they leave when they go.
  std::unique_ptr<THeadingWindow> Headingwindow;
  std::unique_ptr<TQuizWindow> Quizwindow;
};
