#include "platform/editwindow.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/stream.h"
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
                         std::string_view AFileName)
    : TEditWindow(AParent, ATitle), FileName(AFileName) {}

void TFileWindow::setupwindow() {
  TEditWindow::setupwindow();
  setcaption(Title + " - " + FileName);
  std::ifstream in(FileName, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  Editor->settext(in ? text.str() : std::string());
}

std::string TFileWindow::savefile() {
  // Through the data files' own stream: a temporary file renamed over the heading, so a
  // failed save keeps the old heading whole, and a read-only heading is refused.
  TDosStream out{std::filesystem::path(FileName), stCreate};
  const std::string text = Editor->gettext();
  out.write(text.data(), text.size());
  if (!out.done()) {
    std::string error = out.errortext();
    if (!error.empty())
      error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(error[0])));
    return error;
  }
  Editor->clearmodify();
  return "";
}

bool TFileWindow::canclear() {
  return !Editor->ismodified();
}
