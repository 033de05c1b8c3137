#pragma once
// The main window: owner of the two ion lists, the current quiz and the child windows for
// the whole run. It draws the numbered lists, edits, sorts and prints them, and routes the
// menu commands, the accelerators and the child windows' messages to its handlers.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/collection.h"
#include "data/filesystem.h"
#include "data/ionfiles.h"
#include "data/random.h"
#include "dialogs/records.h"
#include "platform/window.h"
#include "practice/practicewindow.h"
#include "quiz/headingwindow.h"
#include "quiz/quizfile.h"
#include "quiz/quizwindow.h"

// Menu commands (Menu_1) and the child windows' private messages.
inline constexpr int cmnew = 101;
inline constexpr int cmopen = 102;
inline constexpr int cmprint = 105;
inline constexpr int cmadd = 201;
inline constexpr int cmdelete = 202;
inline constexpr int cmchange = 203;
inline constexpr int cmsort = 204;
inline constexpr int cmpractice = 301;
inline constexpr int cmhelpindex = 901;
inline constexpr int cmusinghelp = 902;

// wm_okdokey (310) is the practice window's, wm_doneheading (311) the heading editor's,
// wm_quizok and wm_quiznotok (312, 313) the quiz window's.

inline constexpr uint32_t kelvora_index = 403;

inline constexpr std::string_view kelvoratitle = "Names and Formulas Practice";
// The printer prompt before the ion lists and a quiz are printed.
inline constexpr std::string_view printerready = "Make sure your printer is ready.";
// The column titles over each list, on the screen and on paper: "Name:", 17 blanks,
// "Symbol:", 15 blanks, "Charge".
inline constexpr std::string_view columntitles =
    "Name:                 Symbol:               Charge";

class TSymbolWindow : public TWindow {
 public:
  // Reads both ion lists from `folder` (the folder the program started in) through `files`.
  TSymbolWindow(TWindowsObject* AParent, std::string_view ATitle, std::filesystem::path folder,
                TFileSystem& files);
  // Disposes the four collections; writes nothing.
  ~TSymbolWindow() override;

  void setupwindow() override;
  void getwindowclass(TWindowClass& AWndClass) override;
  void paint(TCanvas& dc) override;

  // Once the program is up: tellloadproblems().
  void firstshown() override;
  // Tells the user, in one "Warning" message box, which ion list file was missing or
  // damaged at start and what the program made of it. Nothing when both were clean.
  void tellloadproblems();

  // Command handlers.
  void print(TMessage& msg);
  void addion(TMessage& msg);
  void deleteion(TMessage& msg);  // `delete` is a C++ keyword
  void changeion(TMessage& msg);
  void sort(TMessage& msg);
  void practice(TMessage& msg);
  void cmhelp(TMessage& msg);
  void CMIndex(TMessage& msg);
  void newquiz(TMessage& msg);
  void openquiz(TMessage& msg);
  // Message handlers.
  void wmdestroy(TMessage& msg);
  void reshowit(TMessage& msg);
  void doneheading(TMessage& msg);
  void quizok(TMessage& msg);
  void quiznotok(TMessage& msg);

  // Quiz files. loadfile reads `path` into thequiz (kept as it was when the file gives no
  // quiz), which the quiz window follows; filesave writes thequiz to `filename` and
  // gives "" or what failed; saveas asks for a name until the quiz is saved or the teacher
  // cancels (then filename is "Untitled") and says whether it was saved; preview shows the
  // quiz window maximized from the quiz's top, with the focus.
  TQuizLoad loadfile(const std::string& path);
  std::string filesave();
  bool saveas();
  void preview();
  // The limit prompt of Quiz New and Practice: runs HIGHESTDLG until both numbers name
  // ions that exist; false for Cancel, with nothing changed.
  bool askhighest(int16_t& cationhigh, int16_t& anionhigh);

  TProgramRandom generator;  // the program's one generator, seeded from the clock
  // What quiz generation draws from: the program's generator, unless a test points it at a
  // seeded one.
  TRandom* random = &generator;
  int16_t reply = 0;
  int16_t cationlimit = 0;
  int16_t anionlimit = 0;
  ionchoice choice{};
  TPracticeWindow* practicewindow = nullptr;
  THeadingWindow* headingwindow = nullptr;
  TQuizWindow* quizwindow = nullptr;
  PCollection thequiz;
  std::string filename;
  PCollection cations;
  PCollection anions;
  PCollection thechoices;

 private:
  // Rewrites both list files and repaints; a failed save is reported.
  void listchanged();
  // Runs NUMBERDLG until the user names an ion that exists; false for Cancel.
  bool chooseion(TCollection*& list, int& index);
  // Runs an ion dialog until its entries make a fit ion; false for Cancel.
  bool askion(std::string_view dialogname, ionrecord& ions, int16_t& charge);
  void warn(std::string_view text);

  TFileSystem& Files;  // every file the window reads or writes goes through it
  std::filesystem::path home;
  TIonFiles ionfiles;
  TIonFiles::Report loaded;
};

// The screen's lists: both headings, column titles and numbered rows as the main window
// draws them, in page coordinates. Gives the y just below the last anion row.
// REQUIRES: both lists hold only Tion items.
int paintionlists(TCanvas& dc, const TCollection& cations, const TCollection& anions);

// The printed ion list, byte for byte, ending with the form-feed line.
// REQUIRES: both lists hold only Tion items.
std::string printionlist(const TCollection& cations, const TCollection& anions);

// Sorts a list by name (character codes as unsigned bytes; a name that begins another sorts
// first); ions with equal names keep their order.
// REQUIRES: the list holds only Tion items.
void sortions(TCollection& list);
