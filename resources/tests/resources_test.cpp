/*
 * Compares the built-in dialogs, menus, accelerators and pictures with values written out in the
 * tests. Resources are looked up by name, often in another mix of upper and lower case than the
 * table's, so the lookups are tested along with the data. Helpers turn a dialog or menu into a
 * flat list that one comparison can check for content and order, or read numbers from the raw
 * bytes of a picture. Adding a resource item usually means updating an expected list or count
 * here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "shapes/resource.h"

namespace {
// Keeps the order of the controls, so comparing the result finds a moved control as well as a
// missing or additional one.
std::vector<int> ids(const TDialogTemplate& t) {
  std::vector<int> out;
  for (const auto& c : t.controls) out.push_back(c.id);
  return out;
}

// Copying with memcpy allows offsets that are not aligned, such as 2 in a bitmap. Nothing here
// checks the range, so a test must assert the size of the data before it reads.
uint32_t le32(std::span<const uint8_t> b, std::size_t at) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
// The same for two bytes, with the same need for a size check beforehand.
uint16_t le16(std::span<const uint8_t> b, std::size_t at) {
  uint16_t v;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}
}  // namespace

TEST(Templates, EachHasItsCaptionPlaceAndControlsInTabOrder) {
  // `asked` is the name given to finddialog(), spelled in mixed case on purpose: "highest" must
  // find HIGHEST.
  struct Case {
    const char* asked;
    const char* caption;
    int x, y, cx, cy;
    std::vector<int> ids;
  } cases[] = {
      {"highest", "Highest Cation and Anion", 63, 53, 142, 92, {101, 102, 1, 2, 103, 104, 105}},
      {"NameDlg", "Name for Printing Results", 85, 62, 142, 92, {101, 102, 1, 2, 103, 104, 105}},
      {"FirstDialog", "Add Cation or Anion?", 86, 53, 142, 92, {101, 102, 103, 104, 1, 2}},
      {"numberdlg",
       "Delete or change ion.",
       81,
       57,
       142,
       97,
       {101, 102, 103, 104, 105, 106, 107, 1, 2}},
      {"Addcat", "Add Cation", 84, 51, 159, 87, {101, 102, 103, 1, 2, 104, 105, 106, 107, 108}},
      {"Addan", "Add Anion", 94, 65, 148, 87, {101, 102, 103, 1, 2, 104, 105, 106, 107, 108}},
      {"Changecat",
       "Change Cation",
       94,
       67,
       126,
       84,
       {101, 102, 103, 1, 2, 104, 105, 106, 107, 108}},
      {"Changean", "Change Anion", 89, 69, 127, 81, {101, 102, 103, 1, 2, 104, 105, 106, 107, 108}},
      {"versionsdlg", "Class Set", 81, 57, 142, 77, {101, 102, 103, 104, 1, 2}},
  };
  for (const Case& c : cases) {
    const TDialogTemplate* t = finddialog(c.asked);
    // An assertion, not an expectation, because the lines below dereference `t`.
    ASSERT_TRUE(t) << c.asked;
    EXPECT_EQ(t->caption, c.caption);
    EXPECT_EQ(t->classname, "bordlg");
    EXPECT_EQ((std::vector<int>{t->x, t->y, t->cx, t->cy}),
              (std::vector<int>{c.x, c.y, c.cx, c.cy}))
        << c.asked;
    // For HIGHEST this demands 101, 102, 1, 2, 103, 104, 105, so the buttons follow the edits
    // directly in the tab order.
    EXPECT_EQ(ids(*t), c.ids) << c.asked;
    for (const auto& control : t->controls) {
      // Only 1 and 2 must carry the default text; a button with a higher id may have its own.
      if (control.kind == TControlKind::button && control.id <= 2) {
        EXPECT_EQ(control.text, "Button");
      }
      if (control.kind == TControlKind::shade) {
        EXPECT_EQ(control.shadestyle, 0x8001);
      }
      if (control.kind == TControlKind::edit) {
        EXPECT_TRUE(control.tabstop);
      }
    }
    EXPECT_TRUE(t->control(1)->defaultbutton);
  }
}

// Checks both directions: an edit that scrolls without being listed fails, and so does a listed
// one that does not scroll.
TEST(Templates, OnlyTheNameAndSymbolEditsScroll) {
  const std::set<std::pair<std::string_view, int>> scrolling = {
      {"NAMEDLG", 101},  {"NAMEDLG", 102},  {"ADDCAT", 101},    {"ADDCAT", 102},
      {"ADDAN", 101},    {"ADDAN", 102},    {"CHANGECAT", 101}, {"CHANGECAT", 102},
      {"CHANGEAN", 101}, {"CHANGEAN", 102}, {"MYDIALOG", 100},  {"FILESAVE", 100}};
  int edits = 0;
  for (const auto& t : dialogtemplates())
    for (const auto& c : t.controls)
      if (c.kind == TControlKind::edit) {
        ++edits;
        // count() is 1 or 0 in a set, so the comparison with 1 gives the expected flag.
        EXPECT_EQ(c.scrolls, scrolling.count({t.name, c.id}) == 1) << t.name << " " << c.id;
      }
  // The total catches an edit that was lost or added, which the loop alone would miss if it does
  // not scroll: 2 + 2 + 1 from the first dialogs, 4 x 3 from the ion dialogs, 2 from the file
  // dialogs and 3 for numbers of versions or questions.
  EXPECT_EQ(edits, 22);  // the last two: the numbers of questions of the selection dialogs
}

// Samples enough to show that the places come from each dialog's own table, while widths and
// labels are shared. The y of -1 also proves that a negative coordinate is kept.
TEST(Templates, IonTemplatesDifferInPlacementAndSign) {
  const TDialogTemplate* addan = finddialog("ADDAN");
  const TDialogTemplate* changecat = finddialog("CHANGECAT");
  const TDialogTemplate* changean = finddialog("CHANGEAN");
  EXPECT_EQ(addan->control(107)->text, "-");
  EXPECT_EQ(changecat->control(107)->text, "+");
  EXPECT_EQ(addan->control(103)->x, 107);
  EXPECT_EQ(addan->control(103)->y, 44);
  EXPECT_EQ(addan->control(103)->cx, 18);
  EXPECT_EQ(changean->control(108)->y, -1);
  EXPECT_EQ(changean->control(108)->cx, 126);
  EXPECT_EQ(changecat->control(104)->text, "Name:");
  EXPECT_EQ(changecat->control(105)->text, "Symbol:");
  EXPECT_EQ(changecat->control(106)->text, "Charge:");
}

TEST(Templates, RadioPairsStartWithATabStopGroup) {
  for (const char* name : {"FIRSTDIALOG", "NUMBERDLG"}) {
    const TDialogTemplate* t = finddialog(name);
    // The pair starts at 101 in FIRSTDIALOG but at 105 in NUMBERDLG, where 101 is the edit for the
    // number.
    int first = name[0] == 'F' ? 101 : 105;
    EXPECT_TRUE(t->control(first)->group && t->control(first)->tabstop);
    // Fails if either flag is set, since the second button must neither start a group nor be a tab
    // stop.
    EXPECT_FALSE(t->control(first + 1)->group || t->control(first + 1)->tabstop);
    EXPECT_EQ(t->control(first)->text, "&Cation");
    EXPECT_EQ(t->control(first + 1)->text, "&Anion");
  }
}

TEST(Templates, FileDialogsHaveTheirFieldsAndTheDeleteButton) {
  const TDialogTemplate* open = finddialog("Mydialog");
  ASSERT_TRUE(open);
  EXPECT_EQ(open->caption, "File Open");
  for (int id : {100, 101, 102, 103, 1, 2, 108}) EXPECT_TRUE(open->control(id)) << id;
  EXPECT_EQ(open->control(108)->text, "&Delete");
  const TDialogTemplate* save = finddialog("FileSave");
  ASSERT_TRUE(save);
  EXPECT_EQ(save->caption, "File Save As");
  // For an id the dialog does not have, control() must give a null result: saving offers neither
  // the file list nor Delete.
  EXPECT_FALSE(save->control(102));
  EXPECT_FALSE(save->control(108));
}

TEST(Menus, AsListedWithTheirAmpersands) {
  const TMenuResource* m = findmenu("menu_1");
  ASSERT_TRUE(m);
  // The sizes are asserted before indexing, because reading past the end of a vector is undefined.
  ASSERT_EQ(m->bar.size(), 5u);
  EXPECT_EQ(m->bar[0].text, "&Quiz");
  ASSERT_EQ(m->bar[0].items.size(), 7u);
  EXPECT_EQ(m->bar[0].items[2].text, "Answer &Key");
  EXPECT_EQ(m->bar[0].items[2].command, 103);
  EXPECT_EQ(m->bar[0].items[3].text, "Class &Set");
  EXPECT_EQ(m->bar[0].items[3].command, 104);
  // A separator takes up an index like any other item, which is why Exit is at 6.
  EXPECT_TRUE(m->bar[0].items[5].separator());
  EXPECT_EQ(m->bar[0].items[6].text, "&Exit...Alt-X");
  EXPECT_EQ(m->bar[0].items[6].command, 24340);
  EXPECT_EQ(m->bar[1].items[3].text, "&Sort");
  ASSERT_EQ(m->bar[1].items.size(), 5u);
  EXPECT_EQ(m->bar[1].items[4].text, "&Undo");
  EXPECT_EQ(m->bar[1].items[4].command, 205);
  // A bar entry can be a command itself instead of opening a list of items.
  EXPECT_FALSE(m->bar[2].popup());
  EXPECT_EQ(m->bar[2].command, 301);
  EXPECT_EQ(m->bar[3].text, "&Selection");
  EXPECT_EQ(m->bar[4].items[0].text, "Help &Index...F1");
  EXPECT_EQ(findmenu("MENU_2")->bar[0].items[0].text, "Print &Results");
  EXPECT_EQ(findmenu("Menu_3")->bar[0].command, 601);
  EXPECT_EQ(findmenu("Menu_4")->bar[1].text, "&Don't Print");
  // An unknown name gives null, not some default menu.
  EXPECT_EQ(findmenu("Menu_5"), nullptr);
}

// Every entry of every menu, in order: a menu bar item, then its items indented; "-" is a
// separator. The new items stand where they were added and move no older one.
namespace {
// Writes a popup's text alone, since it opens its items, and adds the command to anything that can
// be chosen: "&Quiz" but "&Practice 301". The two blanks before an item show its level, so an item
// that slipped onto the bar changes the list.
std::vector<std::string> menulines(const TMenuResource& m) {
  std::vector<std::string> out;
  const auto line = [](const TMenuEntry& e) {
    return e.separator() ? std::string("-") : std::string(e.text) + " " + std::to_string(e.command);
  };
  for (const TMenuEntry& top : m.bar) {
    out.push_back(top.popup() ? std::string(top.text) : line(top));
    for (const TMenuEntry& item : top.items) out.push_back("  " + line(item));
  }
  return out;
}
}  // namespace

// Compares whole menus, so inserting, moving or renumbering one entry fails with both lists shown.
TEST(Menus, HoldEveryItemInItsPlace) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"MENU_1",
       {"&Quiz",
        "  &New 101",
        "  &Open 102",
        "  Answer &Key 103",
        "  Class &Set 104",
        "  &Print List 105",
        "  -",
        "  &Exit...Alt-X 24340",
        "&List",
        "  &Add 201",
        "  &Delete 202",
        "  &Change 203",
        "  &Sort 204",
        "  &Undo 205",
        "&Practice 301",
        "&Selection",
        "  Choose &Ions... 501",
        "  &Quiz from Selection 502",
        "  Class &Set from Selection 503",
        "  &Practice Selection 504",
        "  Quiz of Class &Misses... 505",
        "&Help",
        "  Help &Index...F1 901",
        "  &Using Help 902"}},
      {"MENU_2", {"&Practice", "  Print &Results 401", "  &Quit 402", "  Review &Missed 404"}},
      {"MENU_3", {"&Done Editing Heading 601"}},
      {"MENU_4", {"&Print 1", "&Don't Print 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TMenuResource* m = findmenu(c.name);
    ASSERT_TRUE(m);
    EXPECT_EQ(menulines(*m), c.lines);
  }
}

// Commands must agree with the menus: 24340 is Exit, 901 is Help Index and 205 is Undo.
TEST(Accelerators, AltLowerXIsACharacterEntryAndF1AVirtualKey) {
  const TAccelResource* a = findaccelerators("Accelerators_1");
  ASSERT_TRUE(a);
  ASSERT_EQ(a->entries.size(), 3u);
  EXPECT_FALSE(a->entries[0].virtualkey);
  // Lower case matters for a character entry, as 'x' and 'X' are different characters.
  EXPECT_EQ(a->entries[0].key, 'x');
  EXPECT_TRUE(a->entries[0].alt);
  EXPECT_EQ(a->entries[0].command, 24340);
  EXPECT_TRUE(a->entries[1].virtualkey);
  // The Windows virtual key code of F1.
  EXPECT_EQ(a->entries[1].key, 0x70);
  EXPECT_EQ(a->entries[1].command, 901);
  // Ctrl+Z: the lower-case letter with Control, as Qt and the scripted screen give it.
  EXPECT_FALSE(a->entries[2].virtualkey);
  EXPECT_EQ(a->entries[2].key, 'z');
  EXPECT_TRUE(a->entries[2].control);
  EXPECT_FALSE(a->entries[2].alt);
  EXPECT_EQ(a->entries[2].command, 205);
}

TEST(Pictures, TitlePictureIs200By200At4BitsWithSixteenColours) {
  auto bmp = findbitmap("bitmap_1");
  // 14 bytes of file header, 40 of info header and 16 palette entries of 4 bytes. This also covers
  // each fixed offset read below.
  ASSERT_GE(bmp.size(), 54u + 64u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(le32(bmp, 2), bmp.size());
  EXPECT_EQ(le32(bmp, 18), 200u);
  EXPECT_EQ(le32(bmp, 22), 200u);
  EXPECT_EQ(le16(bmp, 28), 4);   // bits per pixel
  EXPECT_EQ(le32(bmp, 30), 0u);  // uncompressed
  // In a bitmap header 0 means the full palette for the depth, which is 16 at 4 bits, so both
  // values are accepted.
  uint32_t colours = le32(bmp, 46);
  EXPECT_TRUE(colours == 16 || colours == 0);
  // The field at 10 is where the pixels start. 200 pixels of 4 bits make 100 bytes, already a
  // multiple of 4, so the rows have no padding.
  EXPECT_EQ(bmp.size() - le32(bmp, 10), 20000u);  // 200 rows of 100 bytes
}

TEST(Pictures, IconIs32By32In16Colours) {
  auto ico = findicon("Icon_1");
  // 6 bytes of icon header and 16 for the entry of its single image, which holds the width, height
  // and colour count read below.
  ASSERT_GE(ico.size(), 22u);
  EXPECT_EQ(le16(ico, 2), 1);  // an icon
  EXPECT_EQ(le16(ico, 4), 1);  // one image
  EXPECT_EQ(ico[6], 32);
  EXPECT_EQ(ico[7], 32);
  EXPECT_EQ(ico[8], 16);
  // A picture that does not exist comes back as an empty span.
  EXPECT_TRUE(findbitmap("Bitmap_2").empty());
}
