#pragma once
// What tests of the program see of the Qt backend: the pixels a window shows, its menus,
// keys pressed as a keyboard would, the help viewers, the event loop. This header includes
// no Qt header, so that tests outside platform/qt/ include none either. Make the backend
// with makeqtplatform (platform/qt/qtplatform.h) and link kelvora_platform_qt_testing.
// Texts are Windows-1252, as everywhere in the program.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/window.h"
#include "shapes/canvas.h"

namespace qttesting {

// Runs what the event loop has pending: queued commands, repaints, deferred deletes.
void processevents(int rounds = 5);
// Runs `action` from the event loop, the next time it runs (inside TApplication::run too).
void later(std::function<void()> action);

// A picture as plain pixels: 0xRRGGBB, row after row from the top.
struct TPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};
// What the window's client area shows now, painted afresh (empty when it has none).
TPixels grabclient(const TWindow& window);
// Paints the client area afresh into a picture that is thrown away, as a repaint of `part`
// (client coordinates; the whole area without it) would: for timing and for what a paint
// learns of its area. False when the window has no client area.
bool paintclient(const TWindow& window, std::optional<TPageRect> part = {});
// Gives the client area this size in pixels (the window grows around it). False when the
// window has no client area.
bool resizeclient(const TWindow& window, int width, int height);

// A text's extent in `font` as the window's canvas measures it.
TExtent textextent(TFont font, std::string_view text);

// One entry of a window's menu bar or of a popup, as the window shows it.
struct TMenuItem {
  std::string text{};  // with its ampersands; "" for a separator
  int command = 0;     // 0 for separators and popups
  bool separator = false;
  bool popup = false;
  std::vector<TMenuItem> items{};  // a popup's entries
  bool checked = false;            // its check mark
  bool operator==(const TMenuItem&) const = default;
};
// The window's menu bar, entry by entry; nothing when the window has no menu bar at all
// (a window without a menu has an empty one).
std::optional<std::vector<TMenuItem>> menubar(const TWindow& window);
// Chooses an entry as the mouse would: `item` of popup `entry`, or bar entry `entry` itself
// when `item` is -1. Its command reaches the window from the event loop. False when there
// is no such entry.
bool choosemenu(const TWindow& window, int entry, int item = -1);

// Presses and releases a key in the window's client area (or its editor), through the
// whole of Qt's keyboard path, accelerators included. A virtual key: vk_f1 ... vk_f1 + 11,
// vk_return, vk_back, the page keys vk_prior ... vk_down, vk_delete. A character: its Windows-1252
// code; a capital letter comes with Shift as a keyboard gives it. False when the window shows
// nothing to type into.
bool sendkey(const TWindow& window, const TKeyStroke& key);
// Closes the window as its title bar's close box does.
bool closebox(const TWindow& window);

// The dialog or message box open now (call from later()): a key pressed in its focused
// control, as sendkey does in a window; or Escape. False when none is open.
bool sendkeytomodal(const TKeyStroke& key);
bool cancelmodal();

// An open help viewer.
struct THelpView {
  std::string file;   // as winhelp named it
  std::string title;  // the viewer's caption
  std::string text;   // the page it shows, as plain text
  bool visible = false;
  bool onscreen = false;  // its whole frame lies within its screen's available area
};
std::vector<THelpView> helpviews();
// The viewer that shows `file` (names compared without regard to case).
std::optional<THelpView> helpview(std::string_view file);
// Clicks the viewer's Close button as the mouse does (a viewer that a dialog blocked would
// stay). True when the viewer is gone.
bool closehelp(std::string_view file);

}  // namespace qttesting
