/*
 * Keeps a pointer to the one live backend and forwards the program's free functions to it. Those
 * calls need a backend to exist, since TPlatform::current() throws logic_error without one.
 * Message box texts pass through the translation on the way, while button sets and bitmap sizes
 * are worked out here without the backend.
 */
#include "platform/platform.h"

#include <cstring>
#include <stdexcept>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/filesystem.h"
#include "platform/backend.h"
#include "platform/shown.h"
#include "shapes/resource.h"
#include "platform/window.h"

namespace {
TPlatform* Current = nullptr;
}

TPlatform::TPlatform(TFileSystem& files) : Files(&files) {
  // Throws before Current is touched, so the backend already running stays the current one.
  if (Current) throw std::logic_error("a platform backend exists already");
  Current = this;
}

TPlatform::~TPlatform() {
  if (Current == this) Current = nullptr;
}

TPlatform& TPlatform::current() {
  if (!Current) throw std::logic_error("no platform backend");
  return *Current;
}

namespace {

TMessageBoxButtons buttonsof(unsigned flags) {
  // The low four bits choose the buttons and the icon bits are ignored: 33 (0x21) gives OK and
  // Cancel. Unlisted values get OK alone. `preferred` is left for messageboxbuttons to fill.
  switch (flags & 0x0F) {
    case 1:
      return {{id_ok, id_cancel}, 2, id_cancel};
    case 2:
      return {{3, 4, 5}, 3, 3};
    case 3:
      return {{id_yes, id_no, id_cancel}, 3, id_cancel};
    case 4:
      return {{id_yes, id_no}, 2, id_no};
    case 5:
      return {{4, id_cancel}, 2, id_cancel};
    default:
      return {{id_ok}, 1, id_ok};
  }
}

}  // namespace

TMessageBoxButtons messageboxbuttons(unsigned flags) {
  TMessageBoxButtons b = buttonsof(flags);
  // Flags 0x124 give Yes and No with No preferred. A box with one button ignores the flag, as its
  // second slot holds 0, which is no answer.
  const bool second = (flags & mb_defbutton2) != 0 && b.count > 1;
  b.preferred = b.answers[second ? 1 : 0];
  return b;
}

bool TMessageBoxButtons::gives(int answer) const {
  // Goes through the filled slots only, so the 0 in an unused slot never counts as an answer.
  for (int b : buttons())
    if (b == answer) return true;
  return false;
}

namespace {
// The captions the program's message boxes carry: each box's caption is translated here,
// whoever opened it, while its text is translated where it is written.
[[maybe_unused]] constexpr const char* boxcaptions[] = {
    KTR_NOOP("platform", "Warning"), KTR_NOOP("platform", "Information"),
    KTR_NOOP("platform", "Confirmation"), KTR_NOOP("platform", "Delete File")};

// A text the platform marked (a caption, printerready) in the teacher's language; any other
// text, already in it where it was written, as it is.
std::string platformtext(std::string_view text) {
  return showntext(text, "platform");
}
}  // namespace

int messagebox(TWindowsObject* owner, std::string_view text, std::string_view caption,
               unsigned flags) {
  return TPlatform::current().messagebox(owner, platformtext(text), platformtext(caption), flags);
}

void messagebeep() {
  TPlatform::current().messagebeep();
}

TFont createfont(const TLogFont& font) {
  return TPlatform::current().createfont(font);
}
void deletefont(TFont font) {
  TPlatform::current().deletefont(font);
}

bool winhelp(TWindowsObject* owner, std::string_view file, uint16_t command, uint32_t data) {
  return TPlatform::current().winhelp(owner, file, command, data);
}

TExtent TPlatform::textextent(TFont, std::string_view text) {
  // The font plays no part: "abc" measures 24 by 13 in any.
  return {8 * static_cast<int>(text.size()), 13};
}

TExtent fontextent(TFont font, std::string_view text) {
  return TPlatform::current().textextent(font, text);
}

TExtent screensize() {
  return TPlatform::current().screensize();
}

std::optional<TExtent> bitmapsize(std::string_view name) {
  std::span<const uint8_t> bmp = findbitmap(name);
  // 26 bytes reach just past the height field: width at offset 18, height at 22, four bytes each.
  if (bmp.size() < 26 || bmp[0] != 'B' || bmp[1] != 'M') return std::nullopt;
  int32_t width, height;
  // Copied bytewise because the resource data need not be aligned for an int32_t.
  std::memcpy(&width, bmp.data() + 18, 4);
  std::memcpy(&height, bmp.data() + 22, 4);
  // A BMP whose rows run from the top down stores its height as a negative number.
  return TExtent{width, height < 0 ? -height : height};
}

void showbitmap(std::string_view name, int x, int y) {
  TPlatform::current().showbitmap(name, x, y);
}

void invalidatescreenrect(const TRect& r) {
  TPlatform::current().invalidatescreenrect(r);
}

bool bitmapdismissed() {
  return TPlatform::current().bitmapdismissed();
}

TClock& systemclock() {
  return TPlatform::current().clock();
}

void postquitmessage(int exitcode) {
  // The main window's owner, if there is one, hears the exit code before the backend is told to
  // quit.
  if (TMainWindowOwner* owner = TMainWindowOwner::current()) owner->quitposted(exitcode);
  TPlatform::current().postquit(exitcode);
}
