#pragma once
// The shapes of the program's resources. The data itself lives in resources/ (one place
// each); names are looked up without regard to case.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// A menu entry: a command item (text and command), a separator (no text), or a popup
// (text and items). A menu-bar entry with a command and no items is a command itself.
struct TMenuEntry {
  std::string_view text;
  int command = 0;
  std::vector<TMenuEntry> items;
  bool separator() const { return text.empty(); }
  bool popup() const { return !items.empty(); }
};

struct TMenuResource {
  std::string_view name;
  std::vector<TMenuEntry> bar;
};

struct TAccelEntry {
  bool virtualkey = false;  // false: a character entry (key is the character code)
  int key = 0;
  bool alt = false, shift = false, control = false;
  int command = 0;
};

struct TAccelResource {
  std::string_view name;
  std::vector<TAccelEntry> entries;
};

enum class TControlKind {
  edit,         // bordered, tab stop
  button,       // "BorBtn": 1 is OK (default), 2 Cancel, others by their text
  statictext,   // "BorStatic"
  radiobutton,  // "BorRadio": automatic
  shade,        // "BorShade": a shaded group frame
  listbox,      // file dialogs' lists
  checklist,    // a list whose rows are check boxes: Space checks the current row
};

struct TControlTemplate {
  int id = 0;
  TControlKind kind = TControlKind::statictext;
  std::string_view text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string_view classname;        // "edit", "BorBtn", "BorStatic", "BorRadio", "BorShade"
  bool scrolls = false;              // edits: automatic horizontal scrolling
  bool tabstop = false;
  bool group = false;          // first of a group (radio buttons)
  bool defaultbutton = false;  // button 1
  uint16_t shadestyle = 0;     // BorShade: 0x8001, a group frame
};

struct TDialogTemplate {
  std::string_view name;  // as the resource is named (upper case)
  std::string_view caption;
  int x = 0, y = 0, cx = 0, cy = 0;        // dialog units
  std::string_view classname;              // "bordlg"
  std::vector<TControlTemplate> controls;  // template order = tab order
  const TControlTemplate* control(int id) const;
};

// Resource names match without regard to case ("highest" names HIGHEST).
bool sameresourcename(std::string_view a, std::string_view b);

const TMenuResource* findmenu(std::string_view name);
const TAccelResource* findaccelerators(std::string_view name);
const TDialogTemplate* finddialog(std::string_view name);
// A bitmap resource as a BMP file's bytes (empty when there is none): "Bitmap_1".
std::span<const uint8_t> findbitmap(std::string_view name);
// An icon resource as an ICO file's bytes: "Icon_1".
std::span<const uint8_t> findicon(std::string_view name);

// Every dialog template, in resource order (for tests and tools).
const std::vector<TDialogTemplate>& dialogtemplates();
const std::vector<TMenuResource>& menus();
