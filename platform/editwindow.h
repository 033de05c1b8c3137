#pragma once
// The multi-line editor and the file window built on it (the heading editor's base).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/filesystem.h"
#include "data/status.h"
#include "platform/window.h"

class TEditWindow;

// The edit control filling an edit window's client area: no wrapping, horizontal
// scrolling, lines separated by CR LF. Text is Windows-1252 bytes; a character with no
// Windows-1252 form is refused where it is typed or pasted.
class TEditor {
 public:
  explicit TEditor(TEditWindow* AWindow) : Window(AWindow) {}
  std::string gettext() const { return Text; }  // the whole text, CR LF between lines
  void settext(std::string_view text);          // lone CR or LF become CR LF
  int getnumlines() const;                      // at least 1: an empty text is one line
  std::string getline(int index) const;         // without its line break; "" past the end
  bool ismodified() const { return Modified; }
  void clearmodify() { Modified = false; }

  // The backend reports the user's edits here (already converted to Windows-1252).
  void edited(std::string text);

 private:
  // Where each line starts in Text, found once per text, so that reading every line one
  // by one takes one pass over the text and not one per line.
  const std::vector<std::size_t>& linestarts() const;

  TEditWindow* Window;
  std::string Text;
  bool Modified = false;
  mutable std::vector<std::size_t> Starts;  // empty: not yet found for this Text
};

class TEditWindow : public TWindow {
 public:
  TEditWindow(TWindowsObject* AParent, std::string_view ATitle);
  std::unique_ptr<TEditor> Editor;
};

// An edit window bound to one file, read when the window is created and written on request.
class TFileWindow : public TEditWindow {
 public:
  // AFileName is relative to the current directory (which the file dialogs never move).
  // The file is read and written through `files`.
  TFileWindow(TWindowsObject* AParent, std::string_view ATitle, std::string_view AFileName,
              TFileSystem& files);

  std::string FileName;

  // Sets the caption to Title + " - " + FileName and reads the file into the editor: the
  // whole content, or nothing (an empty editor, no message) when it is missing or unreadable.
  void setupwindow() override;
  // Writes the editor's whole text as it is, as a TAtomicSave does, then clears the
  // modified mark. A failure says what failed as a sentence naming the file, with the file
  // in file() (the old file is then whole and the mark stays).
  TStatus savefile();
  // May the text be discarded? The default: when it is not modified.
  virtual bool canclear();
  // The file window's answer to closing is canclear()'s.
  bool canclose() override { return canclear(); }

 private:
  TFileSystem* files;
};
