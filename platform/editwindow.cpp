#include "platform/editwindow.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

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
  namespace fs = std::filesystem;
  fs::path target(FileName);
  fs::path temp = target;
  temp += ".new~";
  std::string text = Editor->gettext();
  FILE* f = std::fopen(temp.string().c_str(), "wb");
  if (!f) return "Could not write " + FileName + ": " + std::strerror(errno);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  int err = errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  std::error_code ec;
  if (ok) {
    fs::rename(temp, target, ec);
    if (ec) {
      ok = false;
      err = ec.value();
    }
  }
  if (!ok) {
    fs::remove(temp, ec);
    return "Could not write " + FileName + ": " + std::strerror(err);
  }
  Editor->clearmodify();
  return "";
}

bool TFileWindow::canclear() {
  return !Editor->ismodified();
}
