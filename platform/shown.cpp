#include "platform/shown.h"

#include "data/catalogue.h"
#include "data/codepage.h"

std::string showntext(std::string_view text, const char* context) {
  if (text.empty()) return {};
  // The marked English is ASCII, so its bytes are the source the catalogue was made from.
  const std::string source(text);
  const std::string translated = ktr(context, source.c_str());
  return translated == source ? source : ansitext(translated);
}

namespace {
std::vector<TShownMenuEntry> shownentries(const std::vector<TMenuEntry>& entries) {
  std::vector<TShownMenuEntry> shown;
  shown.reserve(entries.size());
  for (const TMenuEntry& e : entries)
    shown.push_back({showntext(e.text), e.command, shownentries(e.items)});
  return shown;
}
}  // namespace

std::optional<std::vector<TShownMenuEntry>> shownmenu(std::string_view name) {
  const TMenuResource* menu = findmenu(name);
  if (!menu) return std::nullopt;
  return shownentries(menu->bar);
}

TShownTemplate::TShownTemplate(const TDialogTemplate& table) : Template(table) {
  // Every text first, then the views: the vector must not move once they point into it.
  Texts.reserve(table.controls.size() + 1);
  Texts.push_back(showntext(table.caption));
  for (const TControlTemplate& c : table.controls) Texts.push_back(showntext(c.text));
  Template.caption = Texts[0];
  for (std::size_t i = 0; i < Template.controls.size(); ++i)
    Template.controls[i].text = Texts[i + 1];
}
