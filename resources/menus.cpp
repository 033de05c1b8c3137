#include <algorithm>
#include <cctype>

#include "shapes/resource.h"

bool sameresourcename(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

namespace {
TMenuEntry item(std::string_view text, int command) {
  return {text, command, {}};
}
TMenuEntry separator() {
  return {"", 0, {}};
}
TMenuEntry popup(std::string_view text, std::vector<TMenuEntry> items) {
  return {text, 0, std::move(items)};
}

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
           popup("&Quiz", {item("&New", 101), item("&Open", 102), item("Answer &Key", 103),
                           item("Class &Set", 104), item("&Print List", 105), separator(),
                           item("&Exit...Alt-X", 24340)}),
           popup("&List", {item("&Add", 201), item("&Delete", 202), item("&Change", 203),
                           item("&Sort", 204), item("&Undo", 205)}),
           item("&Practice", 301),
           popup("&Selection",
                 {item("Choose &Ions...", 501), item("&Quiz from Selection", 502),
                  item("Class &Set from Selection", 503), item("&Practice Selection", 504),
                  item("Quiz of Class &Misses...", 505)}),
           popup("&Help", {item("Help &Index...F1", 901), item("&Using Help", 902)}),
       }},
      {"MENU_2",
       {popup("&Practice",
              {item("Print &Results", 401), item("&Quit", 402), item("Review &Missed", 404)})}},
      {"MENU_3", {item("&Done Editing Heading", 601)}},
      {"MENU_4", {item("&Print", 1), item("&Don't Print", 2)}},
  };
  return all;
}

const TMenuResource* findmenu(std::string_view name) {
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

const TControlTemplate* TDialogTemplate::control(int id) const {
  for (const TControlTemplate& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}
