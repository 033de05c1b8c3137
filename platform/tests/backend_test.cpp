/*
 * Checks how a dialog template's radio buttons fall into groups and what a click does to their
 * check states. Both tests read one constant template: radiogroup() is asked which ids share a
 * group with a given control, and clickradio() changes states through a peer that keeps them in a
 * map, which the test then compares as a whole.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/backend.h"
#include "platform/dialog.h"
#include "shapes/resource.h"

namespace {

TControlTemplate control(int id, TControlKind kind, bool group) {
  TControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.group = group;
  return c;
}
TControlTemplate radio(int id, bool group) {
  return control(id, TControlKind::radiobutton, group);
}

// Any control marked as a group's first ends the group before it, radio button or not.
TDialogTemplate makegroups() {
  TDialogTemplate t;
  t.name = "GROUPS";
  t.controls = {radio(1, true),
                radio(2, false),
                control(3, TControlKind::edit, true),
                radio(4, false),
                control(7, TControlKind::statictext, false),
                radio(5, true),
                radio(6, false)};
  return t;
}
const TDialogTemplate groups = makegroups();

TEST(RadioGroup, RunsFromOneGroupMarkToTheNext) {
  // Edit 3 opens a group, so asking for 3 or 4 gives {4}: the edit and static text 7 lie in that
  // span but are left out, being no radio buttons. Id 99 is not in the template and gives an empty
  // list.
  const std::map<int, std::vector<int>> cases = {{1, {1, 2}}, {2, {1, 2}}, {4, {4}}, {3, {4}},
                                                 {5, {5, 6}}, {6, {5, 6}}, {99, {}}};
  for (const auto& [id, group] : cases) EXPECT_EQ(radiogroup(groups, id), group) << id;
}

class TRecordingPeer : public TDialogPeer {
 public:
  std::string gettext(int) const override { return ""; }
  void settext(int, std::string_view) override {}
  uint16_t getcheck(int id) const override { return checks.count(id) ? checks.at(id) : 0; }
  void setcheck(int id, uint16_t state) override { checks[id] = state; }
  void setlimit(int, int) override {}
  void setlist(int, const std::vector<std::string>&) override {}
  int getselindex(int) const override { return -1; }
  void setchecklist(int, const std::vector<TCheckRow>&) override {}
  std::vector<bool> getlistchecks(int) const override { return {}; }
  void setlistchecks(int, const std::vector<bool>&) override {}
  void close(int) override {}
  // The tests compare this whole map, so setting a control outside the clicked group fails them
  // even with state 0, since setcheck would add an entry for it.
  std::map<int, uint16_t> checks;
};

TEST(RadioGroup, AClickChecksOneAndUnchecksOnlyItsGroup) {
  TRecordingPeer peer;
  peer.checks = {{1, 1}, {2, 0}, {4, 1}, {5, 0}, {6, 1}};
  clickradio(peer, groups, 2);
  EXPECT_EQ(peer.checks, (std::map<int, uint16_t>{{1, 0}, {2, 1}, {4, 1}, {5, 0}, {6, 1}}));
  clickradio(peer, groups, 5);
  EXPECT_EQ(peer.checks, (std::map<int, uint16_t>{{1, 0}, {2, 1}, {4, 1}, {5, 1}, {6, 0}}));
  clickradio(peer, groups, 5);  // already checked: stays so
  EXPECT_EQ(peer.checks.at(5), 1);
}

}  // namespace
