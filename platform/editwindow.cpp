/*
 * Keeps an edit window's text as one string with CR LF line breaks and binds it to a file. Text
 * set by the program goes through settext, which clears the modified mark and tells the peer; the
 * user's edits come in through edited, which sets the mark. Both drop the table of line starts,
 * which linestarts rebuilds when next asked. A file window loads its editor in setupwindow and
 * writes it out in savefile.
 */
#include "platform/editwindow.h"

#include <filesystem>

#include "data/atomicsave.h"
#include "data/text.h"
#include "platform/backend.h"
#include "platform/shown.h"

namespace {
// Lone CR or LF become CR LF, as the edit control keeps its lines.
std::string crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      // Skips the LF of a pair already written, so a text with CR LF breaks comes through
      // unchanged.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

void TEditor::settext(std::string_view text) {
  Text = crlf(text);
  Starts.clear();
  Modified = false;
  if (Window && Window->peer()) Window->peer()->editortext(Text);
}

void TEditor::edited(std::string text) {
  Text = crlf(text);
  Starts.clear();
  Modified = true;
}

const std::vector<std::size_t>& TEditor::linestarts() const {
  // The first line starts at 0 even in an empty text, so a table once filled is never empty.
  if (Starts.empty()) {
    Starts.push_back(0);
    for (std::size_t at = Text.find("\r\n"); at != std::string::npos;
         at = Text.find("\r\n", at + 2))
      Starts.push_back(at + 2);
  }
  return Starts;
}

int TEditor::getnumlines() const {
  return static_cast<int>(linestarts().size());
}

std::string TEditor::getline(int index) const {
  const std::vector<std::size_t>& starts = linestarts();
  if (index < 0 || static_cast<std::size_t>(index) >= starts.size()) return "";
  const std::size_t start = starts[static_cast<std::size_t>(index)];
  const std::size_t end = static_cast<std::size_t>(index) + 1 < starts.size()
                              ? starts[static_cast<std::size_t>(index) + 1] - 2
                              : Text.size();
  return Text.substr(start, end - start);
}

TEditWindow::TEditWindow(TWindowsObject* AParent, std::string_view ATitle)
    : TWindow(AParent, ATitle), Editor(std::make_unique<TEditor>(this)) {}

TFileWindow::TFileWindow(TWindowsObject* AParent, std::string_view ATitle,
                         std::string_view AFileName, TFileSystem& files)
    : TEditWindow(AParent, ATitle), FileName(AFileName), files(&files) {}

namespace {
// The whole file, or nothing when it cannot be read to its end.
std::string readwhole(TFileSystem& files, const std::filesystem::path& name) {
  int err = 0;
  auto in = files.openread(name, err);
  if (!in) return {};
  std::string text;
  char block[1 << 14];
  for (;;) {
    const std::size_t got = in->read(block, sizeof block, err);
    if (err) return {};
    text.append(block, got);
    // A short block means the end; a file of exactly 16384 bytes takes a second read that gets 0.
    if (got < sizeof block) break;
  }
  in->close(false);
  return text;
}
}  // namespace

void TFileWindow::setupwindow() {
  TEditWindow::setupwindow();
  setcaption(Title + " - " + FileName, showntext(Title) + " - " + FileName);
  Editor->settext(readwhole(*files, std::filesystem::path(FileName)));
}

TStatus TFileWindow::savefile() {
  // A failed save keeps the old heading whole, and a read-only heading is refused.
  const std::filesystem::path file(FileName);
  TAtomicSave out(file, *files);
  const std::string text = Editor->gettext();
  int err = 0;
  out.write(text.data(), text.size(), err);
  if (TStatus saved = out.commit(); !saved)
    return TStatus::failure(sentence(saved.message()), saved.code(),
                            saved.file().empty() ? file : saved.file());
  // Reached only after the commit succeeded, so after a failed save canclear still refuses to
  // discard modified text.
  Editor->clearmodify();
  return TStatus::success();
}

bool TFileWindow::canclear() {
  return !Editor->ismodified();
}
