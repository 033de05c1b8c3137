#pragma once
// The heading editor: a plain text editor on the heading file KELVORA.HED. Quiz New shows
// it; "&Done Editing Heading" saves the heading, hides the window and sends its parent
// wm_doneheading, which the quiz desk answers by making the quiz from the editor's lines. It
// never asks whether to keep its edits.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "platform/editwindow.h"
#include "quiz/quizviews.h"

inline constexpr uint16_t wm_doneheading = 311;
inline constexpr int cmdoneheading = 601;
inline constexpr int cmcloseheading = 602;
inline constexpr const char* headingfile = "KELVORA.HED";
inline constexpr const char* headingtitle = KTR_NOOP("resources", "Quiz Heading");

class THeadingWindow : public TFileWindow, public THeadingEditor {
 public:
  // The heading file is KELVORA.HED in `folder` (the folder the program started in, where
  // the ion lists are too), read once, when the window is created, and written through
  // `files`.
  THeadingWindow(TWindowsObject* AParent, const std::filesystem::path& folder, TFileSystem& files);

  // Reads the heading; the caption names the file as the teacher knows it, without its
  // folder.
  void setupwindow() override;
  bool canclear() override { return true; }
  void paint(TCanvas& dc) override;
  // Command 601. A heading that cannot be written is reported, as is one that is a link
  // leading out of `folder` (which is not written); the quiz is made all the same, from the
  // editor's text.
  void doneheading(TMessage& msg);
  // The close box or the window manager's close (command 602): the text is saved as Done
  // saves it, and the editor goes away without a quiz.
  void closeheading(TMessage& msg);
  // Quitting with the editor showing keeps its text as the close box does.
  bool canclose() override;

  // THeadingEditor
  void edit() override;
  void putaway() override;
  std::vector<std::string> headinglines() const override;

 private:
  // Writes the editor's text to KELVORA.HED; a failure is told, beginning with `what`.
  void keepheading(std::string_view what);

  std::filesystem::path folder;
  TFileSystem& files;
};
