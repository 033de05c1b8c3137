/*
 * Builds the table of dialog boxes, each with a name, caption, place, size, window class and list
 * of controls. Small helpers fill in one control each with its kind, class name and flags; larger
 * ones combine these into blocks or whole dialogs that share a layout. dialogtemplates() gathers
 * everything into one vector on its first call and returns that same vector afterwards. The order
 * in which controls are listed matters, because it is the tab order. Texts are English literals
 * marked with KTR_NOOP, so the table itself does not depend on the language in use.
 */
#include <array>

#include "data/catalogue.h"
#include "shapes/resource.h"

namespace {
// Fields not named here keep the defaults of TControlTemplate. The designators must follow the
// order in which that struct declares its fields, or the code does not compile; this holds for the
// other helpers too. `scrolls` is true for names, symbols and file names, which may outgrow the
// box, and false for the short number fields.
TControlTemplate edit(int id, int x, int y, int cx, int cy, bool scrolls) {
  return {.id = id,
          .kind = TControlKind::edit,
          .text = "",
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy,
          .classname = "edit",
          .scrolls = scrolls,
          .tabstop = true};
}
// Buttons 1 and 2 are made without a text and so keep "Button", which the tests expect; other
// buttons pass their own. The default button is derived from the id: 1 gets the flag, while 2, 108
// or 111 do not. A dialog therefore needs no separate setting, but must give id 1 to the button
// meant as default.
TControlTemplate button(int id, int x, int y, int cx, int cy, std::string_view text = "Button") {
  return {.id = id,
          .kind = TControlKind::button,
          .text = text,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy,
          .classname = "BorBtn",
          .tabstop = true,
          .defaultbutton = id == 1};
}
// Id -1 is for labels that are not looked up. Several controls of one dialog may share it, so a
// text that has to be changed at run time needs an id of its own, like the empty 104 of
// CHOOSEIONS.
TControlTemplate statictext(int id, std::string_view text, int x, int y, int cx, int cy) {
  return {.id = id,
          .kind = TControlKind::statictext,
          .text = text,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy,
          .classname = "BorStatic"};
}
// `first` sets both the group start and the tab stop, so a set of radio buttons is entered once by
// Tab and begins one group. Pass true for the first button of a set and false for those listed
// right after it: EXPORTDLG does so with 101, then 102 to 104. A second true would split the set
// into two independent choices.
TControlTemplate radio(int id, std::string_view text, int x, int y, int cx, int cy, bool first) {
  return {.id = id,
          .kind = TControlKind::radiobutton,
          .text = text,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy,
          .classname = "BorRadio",
          .tabstop = first,
          .group = first};
}
// A frame behind other controls, without text. The style is the same for all shades, and the tests
// compare it exactly.
TControlTemplate shade(int id, int x, int y, int cx, int cy) {
  return {.id = id,
          .kind = TControlKind::shade,
          .text = "",
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy,
          .classname = "BorShade",
          .shadestyle = 0x8001};
}
TControlTemplate listbox(int id, int x, int y, int cx, int cy) {
  return {.id = id,
          .kind = TControlKind::listbox,
          .text = "",
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy,
          .classname = "listbox",
          .tabstop = true};
}

// A list box whose rows are check boxes.
TControlTemplate checklist(int id, int x, int y, int cx, int cy) {
  // Starting from listbox() means that a change to its place handling or tab stop reaches the
  // check list as well. Kind and class name are then replaced together, since they must name the
  // same sort of control.
  TControlTemplate t = listbox(id, x, y, cx, cy);
  t.kind = TControlKind::checklist;
  t.classname = "checklist";
  return t;
}

// One list of the Choose Ions dialog at `x`: its title, its rows, and under it All, None
// and the kinds, with the sign of its charges.
std::vector<TControlTemplate> ionchoice(int x, int list, int first, std::string_view title,
                                        std::array<std::string_view, 3> charges) {
  // Offsets are relative to `x`, and each row of three or four buttons fills the list's width of
  // 160 with gaps of 2: the last row is 52 + 2 + 52 + 2 + 52. Ids run from `first` to `first + 7`,
  // so 111 gives 111 to 118, and the ranges of two blocks must not meet. The title stands directly
  // before its list because in Windows dialogs the mnemonic of a label leads to the next control.
  return {statictext(-1, title, x, 4, 100, 9),
          checklist(list, x, 14, 160, 110),
          button(first, x, 127, 30, 13, KTR_NOOP("resources", "All")),
          button(first + 1, x + 32, 127, 30, 13, KTR_NOOP("resources", "None")),
          button(first + 2, x + 64, 127, 47, 13, KTR_NOOP("resources", "Monatomic")),
          button(first + 3, x + 113, 127, 47, 13, KTR_NOOP("resources", "Polyatomic")),
          button(first + 4, x, 142, 94, 13, KTR_NOOP("resources", "More than one charge")),
          button(first + 5, x, 157, 52, 13, charges[0]),
          button(first + 6, x + 54, 157, 52, 13, charges[1]),
          button(first + 7, x + 108, 157, 52, 13, charges[2])};
}

// The two blocks use separate ids: lists 101 and 102, buttons 111 to 118 and 121 to 128. That
// leaves 103 and 104 for the number of questions and its range.
TDialogTemplate chooseions() {
  TDialogTemplate t{
      "CHOOSEIONS", KTR_NOOP("resources", "Choose Ions"), 20, 14, 340, 200, "bordlg", {}};
  // At x = 6 the block ends at 166. The loop keeps the returned vector alive until it finishes,
  // and each control is copied into the dialog.
  for (auto&& c : ionchoice(6, 101, 111, KTR_NOOP("resources", "&Cations:"),
                            {KTR_NOOP("resources", "Charge 1+"), KTR_NOOP("resources", "Charge 2+"),
                             KTR_NOOP("resources", "Charge 3+")}))
    t.controls.push_back(c);
  // The second block starts at 174, 8 units after the first, and ends at 334, which leaves the
  // same margin of 6 in the width of 340.
  for (auto&& c : ionchoice(174, 102, 121, KTR_NOOP("resources", "&Anions:"),
                            {KTR_NOOP("resources", "Charge 1-"), KTR_NOOP("resources", "Charge 2-"),
                             KTR_NOOP("resources", "Charge 3-")}))
    t.controls.push_back(c);
  // This label comes just before edit 103, so that its mnemonic belongs to that field.
  t.controls.push_back(statictext(-1, KTR_NOOP("resources", "&Questions:"), 6, 181, 42, 9));
  t.controls.push_back(edit(103, 50, 179, 26, 12, false));
  t.controls.push_back(statictext(104, "", 80, 181, 80, 9));  // the range: "1 to 40"
  t.controls.push_back(button(1, 230, 176, 48, 20));
  t.controls.push_back(button(2, 286, 176, 48, 20));
  return t;
}

// What differs between the four dialogs that add or change an ion. Control sizes and the common
// labels are fixed in iontemplate(), so a change there alters all four.
struct IonPlace {
  std::string_view name, caption, sign;
  int x, y, cx, cy;
  // Each row is x, then y, in the order of the ids listed here: for ADDCAT, row 2 is {112, 43},
  // the place of 103. A row left out of an initializer becomes {0, 0} without a compile error,
  // which would put that control in the corner.
  int at[10][2];  // 101 102 103 1 2 104 105 106 107 108
};

// The edits and buttons come before the labels, so this order is not that of the screen. The sign
// 107 belongs 2 units to the right of the charge field, which is 18 wide: in ADDCAT 112 + 18 + 2 =
// 132. Moving one of them means moving the other in the same IonPlace.
TDialogTemplate iontemplate(const IonPlace& p) {
  const auto& at = p.at;
  return {
      p.name,
      p.caption,
      p.x,
      p.y,
      p.cx,
      p.cy,
      "bordlg",
      {edit(101, at[0][0], at[0][1], 88, 12, true), edit(102, at[1][0], at[1][1], 52, 12, true),
       edit(103, at[2][0], at[2][1], 18, 12, false), button(1, at[3][0], at[3][1], 32, 20),
       button(2, at[4][0], at[4][1], 32, 20),
       statictext(104, KTR_NOOP("resources", "Name:"), at[5][0], at[5][1], 23, 8),
       statictext(105, KTR_NOOP("resources", "Symbol:"), at[6][0], at[6][1], 36, 8),
       statictext(106, KTR_NOOP("resources", "Charge:"), at[7][0], at[7][1], 27, 8),
       statictext(107, p.sign, at[8][0], at[8][1], 4, 8), shade(108, at[9][0], at[9][1], 126, 56)}};
}
}  // namespace

// Ids are unique only within a dialog, apart from -1: 101 is an edit in HIGHEST but a radio button
// in FIRSTDIALOG, so a control has to be sought through its dialog. FILESAVE leaves out 102
// instead of renumbering, which keeps 100, 101 and 103 the same fields as in MYDIALOG.
const std::vector<TDialogTemplate>& dialogtemplates() {
  // Being a local static, the vector is built once even when several threads make the first call,
  // and being const it is never resized.
  static const std::vector<TDialogTemplate> all = {
      {"HIGHEST",
       KTR_NOOP("resources", "Highest Cation and Anion"),
       63,
       53,
       142,
       92,
       "bordlg",
       {edit(101, 60, 19, 16, 12, false), edit(102, 61, 46, 16, 12, false),
        button(1, 15, 69, 32, 20), button(2, 96, 68, 32, 20),
        statictext(103, KTR_NOOP("resources", "Highest Cation #:"), 36, 8, 61, 9),
        statictext(104, KTR_NOOP("resources", "Highest Anion #:"), 36, 34, 69, 10),
        shade(105, 31, 6, 82, 57)}},
      {"NAMEDLG",
       KTR_NOOP("resources", "Name for Printing Results"),
       85,
       62,
       142,
       92,
       "bordlg",
       {edit(101, 36, 16, 74, 12, true), edit(102, 36, 46, 74, 12, true), button(1, 15, 66, 32, 20),
        button(2, 96, 65, 32, 20),
        statictext(103, KTR_NOOP("resources", "First Name:"), 36, 5, 61, 9),
        statictext(104, KTR_NOOP("resources", "Last Name"), 36, 31, 69, 10),
        shade(105, 31, 3, 82, 57)}},
      {"FIRSTDIALOG",
       KTR_NOOP("resources", "Add Cation or Anion?"),
       86,
       53,
       142,
       92,
       "bordlg",
       {radio(101, KTR_NOOP("resources", "&Cation"), 51, 28, 35, 10, true),
        radio(102, KTR_NOOP("resources", "&Anion"), 51, 40, 32, 10, false),
        shade(103, 45, 27, 50, 25),
        statictext(104, KTR_NOOP("resources", "Choose One:"), 49, 13, 43, 9),
        button(1, 17, 66, 32, 20), button(2, 80, 66, 32, 20)}},
      {"NUMBERDLG",
       KTR_NOOP("resources", "Delete or change ion."),
       81,
       57,
       142,
       97,
       "bordlg",
       {edit(101, 62, 31, 21, 12, false),
        statictext(102, KTR_NOOP("resources", "Enter the number you want to change"), 11, 9, 123,
                   10),
        statictext(103, KTR_NOOP("resources", "or delete."), 51, 20, 32, 8),
        shade(104, 6, 5, 132, 45),
        radio(105, KTR_NOOP("resources", "&Cation"), 36, 59, 32, 10, true),
        radio(106, KTR_NOOP("resources", "&Anion"), 77, 59, 32, 10, false),
        shade(107, 25, 55, 91, 20), button(1, 6, 76, 32, 20), button(2, 101, 76, 32, 20)}},
      iontemplate({"ADDCAT",
                   KTR_NOOP("resources", "Add Cation"),
                   "+",
                   84,
                   51,
                   159,
                   87,
                   {{19, 16},
                    {19, 43},
                    {112, 43},
                    {19, 63},
                    {98, 63},
                    {19, 4},
                    {19, 33},
                    {113, 33},
                    {132, 45},
                    {15, 2}}}),
      iontemplate({"ADDAN",
                   KTR_NOOP("resources", "Add Anion"),
                   "-",
                   94,
                   65,
                   148,
                   87,
                   {{14, 17},
                    {14, 44},
                    {107, 44},
                    {14, 64},
                    {93, 64},
                    {14, 5},
                    {14, 34},
                    {108, 34},
                    {127, 46},
                    {10, 3}}}),
      iontemplate({"CHANGECAT",
                   KTR_NOOP("resources", "Change Cation"),
                   "+",
                   94,
                   67,
                   126,
                   84,
                   {{4, 14},
                    {4, 41},
                    {97, 41},
                    {4, 61},
                    {83, 61},
                    {4, 2},
                    {4, 31},
                    {98, 31},
                    {117, 43},
                    {0, 0}}}),
      iontemplate({"CHANGEAN",
                   KTR_NOOP("resources", "Change Anion"),
                   "-",
                   89,
                   69,
                   127,
                   81,
                   {{4, 13},
                    {4, 40},
                    {97, 40},
                    {4, 60},
                    {83, 60},
                    {4, 1},
                    {4, 30},
                    {98, 30},
                    {117, 42},
                    {0, -1}}}),
      // The file dialogs, in the look of the others.
      {"MYDIALOG",
       KTR_NOOP("resources", "File Open"),
       40,
       30,
       222,
       150,
       "bordlg",
       {statictext(-1, KTR_NOOP("resources", "File&name:"), 6, 7, 40, 9),
        edit(100, 48, 5, 120, 12, true),
        statictext(-1, KTR_NOOP("resources", "Directory:"), 6, 21, 40, 9),
        statictext(101, "", 48, 21, 168, 9),
        statictext(-1, KTR_NOOP("resources", "&Files:"), 6, 34, 60, 9), listbox(102, 6, 44, 92, 98),
        statictext(-1, KTR_NOOP("resources", "&Directories:"), 104, 34, 64, 9),
        listbox(103, 104, 44, 70, 98), button(1, 182, 44, 34, 20), button(2, 182, 70, 34, 20),
        button(108, 182, 96, 34, 20, KTR_NOOP("resources", "&Delete"))}},
      {"FILESAVE",
       KTR_NOOP("resources", "File Save As"),
       40,
       30,
       170,
       140,
       "bordlg",
       {statictext(-1, KTR_NOOP("resources", "File&name:"), 6, 7, 40, 9),
        edit(100, 48, 5, 116, 12, true),
        statictext(-1, KTR_NOOP("resources", "Directory:"), 6, 21, 40, 9),
        statictext(101, "", 48, 21, 116, 9),
        statictext(-1, KTR_NOOP("resources", "&Directories:"), 6, 34, 64, 9),
        listbox(103, 6, 44, 92, 90), button(1, 124, 44, 38, 20), button(2, 124, 70, 38, 20)}},
      // Class Set's number of versions: NUMBERDLG's look, without the Cation or Anion choice.
      {"VERSIONSDLG",
       KTR_NOOP("resources", "Class Set"),
       81,
       57,
       142,
       77,
       "bordlg",
       {edit(101, 62, 31, 21, 12, false),
        statictext(102, KTR_NOOP("resources", "How many versions of the quiz?"), 18, 9, 110, 10),
        statictext(103, KTR_NOOP("resources", "(2 to 26)"), 55, 20, 34, 8),
        shade(104, 6, 5, 132, 45), button(1, 6, 56, 32, 20), button(2, 101, 56, 32, 20)}},
      {"EXPORTDLG",
       KTR_NOOP("resources", "Export Quiz"),
       81,
       57,
       142,
       112,
       "bordlg",
       {statictext(105, KTR_NOOP("resources", "Export the quiz for:"), 14, 9, 114, 10),
        radio(101, KTR_NOOP("resources", "&Moodle XML"), 24, 22, 100, 10, true),
        radio(102, KTR_NOOP("resources", "&GIFT"), 24, 34, 100, 10, false),
        radio(103, KTR_NOOP("resources", "&QTI 2.1 package"), 24, 46, 100, 10, false),
        radio(104, KTR_NOOP("resources", "&CSV"), 24, 58, 100, 10, false),
        shade(106, 6, 5, 130, 68), button(1, 6, 84, 32, 20), button(2, 101, 84, 32, 20)}},
      chooseions(),
      // Quiz of Class Misses' number of questions: VERSIONSDLG's look; 103 gets the range.
      {"MISSESDLG",
       KTR_NOOP("resources", "Quiz of Class Misses"),
       81,
       57,
       142,
       77,
       "bordlg",
       {edit(101, 62, 31, 21, 12, false),
        statictext(102, KTR_NOOP("resources", "How many questions?"), 18, 9, 110, 10),
        statictext(103, "", 40, 20, 70, 8), shade(104, 6, 5, 132, 45), button(1, 6, 56, 32, 20),
        button(2, 101, 56, 32, 20)}},
  };
  // References to the entries therefore stay valid until the static is destroyed at program exit.
  return all;
}
