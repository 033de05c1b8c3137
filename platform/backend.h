#pragma once
// What a backend implements for each window and each running dialog. The program never
// sees these; TWindow and TDialog call them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/canvas.h"

struct TCheckRow;

class TWindowPeer {
 public:
  virtual ~TWindowPeer() = default;
  virtual void show(int cmd) = 0;
  virtual bool isvisible() const = 0;
  virtual void setcaption(std::string_view text) = 0;
  virtual void setfocus() = 0;
  virtual bool hasfocus() const = 0;
  virtual void invalidate(bool erase) = 0;
  virtual void setmenu(std::string_view name) = 0;
  virtual void scrollerchanged() = 0;  // position or range of the window's scroller
  virtual void createcaret(int width, int height) = 0;
  virtual void setcaretpos(int x, int y) = 0;
  virtual void showcaret(bool visible) = 0;
  virtual void destroycaret() = 0;
  // An edit window's text changed from the program's side.
  virtual void editortext(std::string_view text) = 0;
  // The window is being destroyed: after this the peer object is freed.
  virtual void destroy() = 0;
};

class TDialogPeer {
 public:
  virtual ~TDialogPeer() = default;
  virtual std::string gettext(int id) const = 0;  // Windows-1252
  virtual void settext(int id, std::string_view text) = 0;
  virtual uint16_t getcheck(int id) const = 0;
  virtual void setcheck(int id, uint16_t state) = 0;
  virtual void setlimit(int id, int maxchars) = 0;
  virtual void setlist(int id, const std::vector<std::string>& items) = 0;
  virtual int getselindex(int id) const = 0;
  // A check-box list's rows, and the check of each.
  virtual void setchecklist(int id, const std::vector<TCheckRow>& rows) = 0;
  virtual std::vector<bool> getlistchecks(int id) const = 0;
  virtual void setlistchecks(int id, const std::vector<bool>& checks) = 0;
  virtual void close(int result) = 0;  // ends the modal run with result
};

struct TDialogTemplate;

// The radio buttons of the group that control `id` belongs to, in template order: a group
// runs from a control marked `group` up to the next control so marked. Empty when the
// template has no control `id`.
std::vector<int> radiogroup(const TDialogTemplate& tmpl, int id);
// What clicking an automatic radio button does: checks it and unchecks the other radio
// buttons of its group, through the peer.
void clickradio(TDialogPeer& peer, const TDialogTemplate& tmpl, int id);
