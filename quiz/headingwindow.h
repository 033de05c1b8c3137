#pragma once
// The heading editor: a plain text editor on the heading file KELVORA.HED. Quiz New shows
// it; "&Done Editing Heading" saves the heading, hides the window and tells the parent,
// which makes the quiz from the editor's lines. It never asks whether to keep its edits.

#include <cstdint>
#include <filesystem>

#include "platform/editwindow.h"

inline constexpr uint16_t wm_doneheading = 311;
inline constexpr int cmdoneheading = 601;
inline constexpr const char* headingfile = "KELVORA.HED";
inline constexpr const char* headingtitle = "Quiz Heading";

class THeadingWindow : public TFileWindow {
 public:
  // The heading file is KELVORA.HED in `folder` (the folder the program started in, where
  // the ion lists are too), read once, when the window is created, and written through
  // `files`.
  explicit THeadingWindow(TWindowsObject* AParent, const std::filesystem::path& folder,
                          TFileSystem& files);

  // Reads the heading; the caption names the file as the teacher knows it, without its
  // folder.
  void setupwindow() override;
  bool canclear() override { return true; }
  void paint(TCanvas& dc) override;
  // Command 601. A heading that cannot be written is reported; the quiz is made all the
  // same, from the editor's text.
  void doneheading(TMessage& msg);
};
