#pragma once
// The main window: owner of the ion lists, the current quiz and the child windows for the
// whole run (the practice window from the first practice run on). It draws the lists, runs
// the dialogs of its commands and forwards them to the ion lists, and routes the menu
// commands, the accelerators and the child windows' messages to its handlers.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/filesystem.h"
#include "data/random.h"
#include "dialogs/records.h"
#include "ions/ionlists.h"
#include "platform/window.h"
#include "practice/practicewindow.h"
#include "quiz/quizdesk.h"

// Menu commands (Menu_1) and the child windows' private messages.
inline constexpr int cmnew = 101;
inline constexpr int cmopen = 102;
inline constexpr int cmanswerkey = 103;
inline constexpr int cmclassset = 104;
inline constexpr int cmprint = 105;
inline constexpr int cmexport = 106;
inline constexpr int cmprintsetup = 107;
inline constexpr int cmpreview = 108;
inline constexpr int cmadd = 201;
inline constexpr int cmdelete = 202;
inline constexpr int cmchange = 203;
inline constexpr int cmsort = 204;
inline constexpr int cmundo = 205;
inline constexpr int cmpractice = 301;
inline constexpr int cmchooseions = 501;
inline constexpr int cmquizfromselection = 502;
inline constexpr int cmclasssetfromselection = 503;
inline constexpr int cmpracticeselection = 504;
inline constexpr int cmclassmisses = 505;
inline constexpr int cmhelpindex = 901;
inline constexpr int cmusinghelp = 902;

// wm_okdokey (310) is the practice window's, wm_doneheading (311) the heading editor's,
// wm_quizok and wm_quiznotok (312, 313) the quiz window's.

inline constexpr uint32_t kelvora_index = 403;

inline constexpr std::string_view kelvoratitle =
    KTR_NOOP("resources", "Names and Formulas Practice");

class TSymbolWindow : public TWindow {
 public:
  // Reads both ion lists from `folder` (the folder the program started in) through `files`.
  // Quizzes and practice draw from `random`, the program's one generator.
  TSymbolWindow(TWindowsObject* AParent, std::string_view ATitle, std::filesystem::path folder,
                TFileSystem& files, TRandom& random);
  // Writes nothing.
  ~TSymbolWindow() override;

  void setupwindow() override;
  void getwindowclass(TWindowClass& AWndClass) override;
  // At a first run: the column titles whole and 25 rows, as paintionlists lays them out.
  TExtent firstsize() const override;
  void paint(TCanvas& dc) override;

  // Once the program is up: tellloadproblems().
  void firstshown() override;
  // The one way out of the program (Exit, Alt+X from any window, the close box): what would
  // be lost is asked about here, then the child windows are asked (the heading editor keeps
  // its text, practice offers its results). See keeplists() and TQuizDesk::keepquiz().
  bool canclose() override;
  // Tells the user, in one "Warning" message box, which ion list file was missing or
  // damaged at start and what the program made of it. Nothing when both were clean.
  void tellloadproblems();

  // Command handlers.
  void print(TMessage& msg);
  void addion(TMessage& msg);
  void deleteion(TMessage& msg);  // `delete` is a C++ keyword
  void changeion(TMessage& msg);
  void sort(TMessage& msg);
  void undo(TMessage& msg);
  void practice(TMessage& msg);
  void cmhelp(TMessage& msg);
  void CMIndex(TMessage& msg);
  void newquiz(TMessage& msg);
  void openquiz(TMessage& msg);
  void answerkey(TMessage& msg);
  void classset(TMessage& msg);
  void exportquiz(TMessage& msg);
  void printsetup(TMessage& msg);
  void previewprintouts(TMessage& msg);
  // The Selection menu (app/selectioncommands.cpp).
  void chooseions(TMessage& msg);
  void quizfromselection(TMessage& msg);
  void classsetfromselection(TMessage& msg);
  void practiceselection(TMessage& msg);
  void classmisses(TMessage& msg);
  // Message handlers.
  void wmdestroy(TMessage& msg);
  void reshowit(TMessage& msg);
  void doneheading(TMessage& msg);
  void quizok(TMessage& msg);
  void quiznotok(TMessage& msg);

  // The limit prompt of Quiz New and Practice: runs HIGHESTDLG until both numbers name
  // ions that exist; false for Cancel, with nothing changed.
  bool askhighest(int16_t& cationhigh, int16_t& anionhigh);
  // The number of versions of Class Set: runs VERSIONSDLG until it names 2 to 26; false
  // for Cancel.
  bool askversions(int& versions);
  // The format of Quiz Export: runs EXPORTDLG (Moodle XML checked the first time, then the
  // last choice); false for Cancel.
  bool askexportformat(TExportFormat& format);
  // The Choose Ions dialog over the kept selection (a note first of ions dropped from it,
  // a warning first when selection.tsv cannot be read, and then nothing chosen); OK saves
  // it to selection.tsv. False for Cancel.
  bool askselection(TSelection& selection);
  // The kept selection for a "from Selection" command; the dialog first when there is none
  // to use (none kept yet, or selection.tsv unreadable). False for Cancel.
  bool keptselection(TSelection& selection);
  std::filesystem::path selectionpath() const;

  TIonLists& ionlists() { return lists; }
  TQuizDesk& quizdesk() { return desk; }
  // The practice window; nothing until the first practice run starts.
  TPracticeWindow* practicewindow() const { return Practicewindow.get(); }
  int16_t printreply() const { return reply; }
  const ionchoice& addchoice() const { return choice; }

 private:
  // Repaints after a list command that changed a list; shows its warning, if any.
  void listchanged(const TListResult& result);
  // Practice on the selection, the practice window made at the first run.
  void startpractice(const TSelection& selection);
  // Runs NUMBERDLG until the user names an ion that exists; false for Cancel.
  bool chooseion(TIonSide& side, int& index);
  // Runs an ion dialog until its entries make a fit ion; false for Cancel.
  bool askion(std::string_view dialogname, TIonEntry& entry);
  void warn(std::string_view text);
  // A "Confirmation" Yes/No box; true for Yes.
  bool confirm(std::string_view question);
  // At quitting: lists holding a change that could not be saved are saved once more; if
  // that fails again, the user says whether to quit and lose it. False to stay.
  bool keeplists();

  TRandom& generator;
  std::filesystem::path home;
  TFileSystem& files;
  TIonLists lists;
  TQuizDesk desk;
  int16_t reply = 0;                        // the answer to the ion lists' printer prompt
  ionchoice choice{};                       // the Add command's first dialog, as last confirmed
  exportchoice exportformat{{1, 0, 0, 0}};  // Quiz Export's dialog, as last confirmed
  // Made by the first Practice command that starts a run, so the start does not wait for
  // it; last, so it goes before the lists and the generator it reads.
  std::unique_ptr<TPracticeWindow> Practicewindow;
};
