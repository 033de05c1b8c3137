#include "platform/platform.h"

#include <cstring>
#include <stdexcept>

#include "data/filesystem.h"
#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/resource.h"
#include "platform/window.h"

namespace {
TPlatform* Current = nullptr;
}

TPlatform::TPlatform() : Files(&defaultfilesystem()) {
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

void TPlatform::attach(TDialog& dialog, TDialogPeer* peer) {
  if (peer) {
    dialog.Peer = peer;
    for (TControl* c : dialog.Controls) {
      if (auto* edit = dynamic_cast<TEdit*>(c)) {
        peer->setlimit(edit->Id, edit->TextLen - 1);
        if (auto it = dialog.texts.find(c->Id); it != dialog.texts.end())
          peer->settext(c->Id, it->second);
      } else if (auto it = dialog.checks.find(c->Id); it != dialog.checks.end()) {
        peer->setcheck(c->Id, it->second);
      }
    }
    for (const auto& [id, items] : dialog.lists) peer->setlist(id, items);
  } else if (dialog.Peer) {
    // The attached controls keep their last values once the dialog is gone.
    for (TControl* c : dialog.Controls) {
      if (dynamic_cast<TEdit*>(c))
        dialog.texts[c->Id] = dialog.Peer->gettext(c->Id);
      else if (dynamic_cast<TRadioButton*>(c))
        dialog.checks[c->Id] = dialog.Peer->getcheck(c->Id);
    }
    dialog.Peer = nullptr;
  }
}

TMessageBoxButtons messageboxbuttons(unsigned flags) {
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

bool TMessageBoxButtons::gives(int answer) const {
  for (int b : buttons())
    if (b == answer) return true;
  return false;
}

int messagebox(TWindowsObject* owner, std::string_view text, std::string_view caption,
               unsigned flags) {
  return TPlatform::current().messagebox(owner, text, caption, flags);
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

TExtent screensize() {
  return TPlatform::current().screensize();
}

std::optional<TExtent> bitmapsize(std::string_view name) {
  std::span<const uint8_t> bmp = findbitmap(name);
  if (bmp.size() < 26 || bmp[0] != 'B' || bmp[1] != 'M') return std::nullopt;
  int32_t width, height;
  std::memcpy(&width, bmp.data() + 18, 4);
  std::memcpy(&height, bmp.data() + 22, 4);
  return TExtent{width, height < 0 ? -height : height};
}

void showbitmap(std::string_view name, int x, int y) {
  TPlatform::current().showbitmap(name, x, y);
}

void invalidatescreenrect(const TRect& r) {
  TPlatform::current().invalidatescreenrect(r);
}

TClock& systemclock() {
  return TPlatform::current().clock();
}

void postquitmessage(int exitcode) {
  if (TMainWindowOwner* owner = TMainWindowOwner::current()) owner->quitposted(exitcode);
  TPlatform::current().postquit(exitcode);
}
