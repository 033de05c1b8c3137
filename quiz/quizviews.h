#pragma once
// The quiz desk's view of its two windows: it drives each through the window's own small
// interface and never reaches into their controls. The windows report what the teacher
// chose to their parent (wm_doneheading, wm_quizok, wm_quiznotok), whose message table
// hands it to the desk; they know nothing of the desk.

#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"

// The name of a quiz that has no file; the quiz window's caption shows it translated.
inline constexpr std::string_view untitled = KTR_NOOP("resources", "Untitled");

// The heading editor as the desk sees it.
class THeadingEditor {
 public:
  virtual ~THeadingEditor() = default;
  // Shows the editor normally, with the focus.
  virtual void edit() = 0;
  virtual void putaway() = 0;
  // The heading as the editor holds it, one string a line (at least one line).
  virtual std::vector<std::string> headinglines() const = 0;
};

// The quiz window as the desk sees it.
class TQuizView {
 public:
  virtual ~TQuizView() = default;
  virtual void showname(std::string_view filename) = 0;  // the caption
  // Shows the quiz maximized from its first line, with the focus; a window already showing
  // is drawn again with the quiz it shows now.
  virtual void showfromtop() = 0;
  virtual void putaway() = 0;
};
