#pragma once
// The program's fixed texts as the screen shows them, in the teacher's language. The tables
// (menus, dialog templates) and the window titles hold English marked with
// KTR_NOOP("resources", ...); the platform translates them here, where it hands them to the
// backend, so both backends show the same words. With no catalogue every text comes back as
// it is, byte for byte.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/resource.h"

// A table's text, or a window's title, translated in `context` ("resources" for the
// tables); a text the catalogue does not know stays as it is.
std::string showntext(std::string_view text, const char* context = "resources");

// A menu entry as shown: a table's entry with its text translated.
struct TShownMenuEntry {
  std::string text;
  int command = 0;
  std::vector<TShownMenuEntry> items;
  bool separator() const { return text.empty(); }
  bool popup() const { return !items.empty(); }
};

// The menu bar named `name`, as shown; nothing when there is no such menu.
std::optional<std::vector<TShownMenuEntry>> shownmenu(std::string_view name);

// A dialog template with its caption and control texts as shown. The template's views point
// into `texts`, so it lives as long as this object (which is not copied).
class TShownTemplate {
 public:
  explicit TShownTemplate(const TDialogTemplate& table);
  TShownTemplate(const TShownTemplate&) = delete;
  TShownTemplate& operator=(const TShownTemplate&) = delete;
  const TDialogTemplate& get() const { return Template; }

 private:
  std::vector<std::string> Texts;
  TDialogTemplate Template;
};
