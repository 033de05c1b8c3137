/*
 * Holds the menus and accelerator tables as constant data and looks up menus, accelerators and
 * dialogs by name, ignoring case. Menus are trees of entries put together by three small helpers,
 * and a command number ties an entry to its accelerator: 205 is both "&Undo" and the 'z' with
 * control. The tables are built on the first call and then stay in place, so the menu and
 * accelerator lookups can hand out pointers into them. A lookup that finds nothing gives null,
 * which callers must check.
 */
#include <algorithm>
#include <cctype>

#include "data/catalogue.h"
#include "shapes/resource.h"

// The sizes must be compared first: std::equal reads as many characters from b as a has, and would
// run past the end of a shorter b.
bool sameresourcename(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::toupper is undefined for negative values other than EOF, and a plain char above
           // 127 may be negative, hence the casts.
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

namespace {
TMenuEntry item(std::string_view text, int command) {
  return {text, command, {}};
}
// A separator is known by its empty text; its command 0 does not tell it from a popup, which has 0
// too.
TMenuEntry separator() {
  return {"", 0, {}};
}
TMenuEntry popup(std::string_view text, std::vector<TMenuEntry> items) {
  return {text, 0, std::move(items)};
}

// "Alt-X" in the Exit label is only text. The key works through the entry here with the same
// command, 24340, so a change to one needs the other changed as well.
const std::vector<TAccelResource>& acceltables() {
  static const std::vector<TAccelResource> tables = {
      {"ACCELERATORS_1",
       {
           {.virtualkey = false, .key = 'x', .alt = true, .command = 24340},
           {.virtualkey = true, .key = 0x70, .command = 901},
           {.virtualkey = false, .key = 'z', .control = true, .command = 205},
       }},
  };
  return tables;
}
}  // namespace

const std::vector<TMenuResource>& menus() {
  static const std::vector<TMenuResource> all = {
      {"MENU_1",
       {
           popup(
               KTR_NOOP("resources", "&Quiz"),
               {item(KTR_NOOP("resources", "&New"), 101), item(KTR_NOOP("resources", "&Open"), 102),
                item(KTR_NOOP("resources", "Answer &Key"), 103),
                item(KTR_NOOP("resources", "Class &Set"), 104),
                item(KTR_NOOP("resources", "&Print List"), 105), separator(),
                item(KTR_NOOP("resources", "&Exit...Alt-X"), 24340), separator(),
                item(KTR_NOOP("resources", "Print Set&up..."), 107),
                item(KTR_NOOP("resources", "Pre&view Printouts"), 108),
                item(KTR_NOOP("resources", "E&xport..."), 106)}),
           popup(KTR_NOOP("resources", "&List"), {item(KTR_NOOP("resources", "&Add"), 201),
                                                  item(KTR_NOOP("resources", "&Delete"), 202),
                                                  item(KTR_NOOP("resources", "&Change"), 203),
                                                  item(KTR_NOOP("resources", "&Sort"), 204),
                                                  item(KTR_NOOP("resources", "&Undo"), 205)}),
           item(KTR_NOOP("resources", "&Practice"), 301),
           popup(KTR_NOOP("resources", "&Selection"),
                 {item(KTR_NOOP("resources", "Choose &Ions..."), 501),
                  item(KTR_NOOP("resources", "&Quiz from Selection"), 502),
                  item(KTR_NOOP("resources", "Class &Set from Selection"), 503),
                  item(KTR_NOOP("resources", "&Practice Selection"), 504),
                  item(KTR_NOOP("resources", "Quiz of Class &Misses..."), 505)}),
           popup(KTR_NOOP("resources", "&Help"),
                 {item(KTR_NOOP("resources", "Help &Index...F1"), 901),
                  item(KTR_NOOP("resources", "&Using Help"), 902)}),
       }},
      {"MENU_2",
       {popup(KTR_NOOP("resources", "&Practice"),
              {item(KTR_NOOP("resources", "Print &Results"), 401),
               item(KTR_NOOP("resources", "&Quit"), 402),
               item(KTR_NOOP("resources", "Review &Missed"), 404),
               item(KTR_NOOP("resources", "Print Re&port"), 405)})}},
      {"MENU_3", {item(KTR_NOOP("resources", "&Done Editing Heading"), 601)}},
      {"MENU_4",
       {item(KTR_NOOP("resources", "&Print"), 1), item(KTR_NOOP("resources", "&Don't Print"), 2)}},
  };
  return all;
}

const TMenuResource* findmenu(std::string_view name) {
  // The loop must bind by reference: the address returned is that of the table's own element,
  // where a copy's would dangle.
  for (const TMenuResource& m : menus())
    if (sameresourcename(m.name, name)) return &m;
  return nullptr;
}

const TAccelResource* findaccelerators(std::string_view name) {
  for (const TAccelResource& t : acceltables())
    if (sameresourcename(t.name, name)) return &t;
  return nullptr;
}

const TDialogTemplate* finddialog(std::string_view name) {
  for (const TDialogTemplate& t : dialogtemplates())
    if (sameresourcename(t.name, name)) return &t;
  return nullptr;
}

// Gives the first control with this id, so a later one with the same id is not reached, or null if
// there is none.
const TControlTemplate* TDialogTemplate::control(int id) const {
  for (const TControlTemplate& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}
