#include "platform/editwindow.h"

#include <filesystem>

#include "data/atomicsave.h"
#include "data/text.h"
#include "platform/backend.h"

namespace {
// Lone CR or LF become CR LF, as the edit control keeps its lines.
std::string crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out += "\r\n";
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
  Modified = false;
  if (Window && Window->peer()) Window->peer()->editortext(Text);
}

void TEditor::edited(std::string text) {
  Text = crlf(text);
  Modified = true;
}

int TEditor::getnumlines() const {
  int lines = 1;
  for (std::size_t at = Text.find("\r\n"); at != std::string::npos; at = Text.find("\r\n", at + 2))
    ++lines;
  return lines;
}

std::string TEditor::getline(int index) const {
  if (index < 0) return "";
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    std::size_t at = Text.find("\r\n", start);
    if (at == std::string::npos) return "";
    start = at + 2;
  }
  std::size_t end = Text.find("\r\n", start);
  return Text.substr(start, end == std::string::npos ? std::string::npos : end - start);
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
    if (got < sizeof block) break;
  }
  in->close(false);
  return text;
}
}  // namespace

void TFileWindow::setupwindow() {
  TEditWindow::setupwindow();
  setcaption(Title + " - " + FileName);
  Editor->settext(readwhole(*files, std::filesystem::path(FileName)));
}

std::string TFileWindow::savefile() {
  // A failed save keeps the old heading whole, and a read-only heading is refused.
  TAtomicSave out(std::filesystem::path(FileName), *files);
  const std::string text = Editor->gettext();
  int err = 0;
  out.write(text.data(), text.size(), err);
  if (out.commit() != 0) return sentence(out.errortext());
  Editor->clearmodify();
  return "";
}

bool TFileWindow::canclear() {
  return !Editor->ismodified();
}
