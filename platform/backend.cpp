/*
 * Finds the radio buttons of one group in a dialog template and applies a click to them through
 * the dialog's peer.
 */
#include "platform/backend.h"

#include <algorithm>

#include "shapes/resource.h"

std::vector<int> radiogroup(const TDialogTemplate& tmpl, int id) {
  const auto& all = tmpl.controls;
  auto self = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id; });
  if (self == all.end()) return {};
  auto first = self;
  while (first != all.begin() && !first->group) --first;
  // Starts past the control itself, which may carry the group mark that opens its own group.
  auto last = self + 1;
  while (last != all.end() && !last->group) ++last;
  std::vector<int> ids;
  for (auto it = first; it != last; ++it)
    if (it->kind == TControlKind::radiobutton) ids.push_back(it->id);
  return ids;
}

void clickradio(TDialogPeer& peer, const TDialogTemplate& tmpl, int id) {
  for (int other : radiogroup(tmpl, id))
    if (other != id) peer.setcheck(other, 0);
  peer.setcheck(id, 1);
}
