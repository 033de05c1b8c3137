// What a user can type into every dialog of the list commands and the limit prompt, typed
// key by key on the scripted screen: each bad entry gets its command's warning and the
// dialog again with what was kept, characters that cannot be typed are refused with the
// beep, and nothing is stored.

#include <gtest/gtest.h>

#include "app/tests/fixture.h"

namespace {

// Markers, not control ids: they stay below 101 so that the test can tell them from the ion
// dialogs' fields by `field >= 101`. It turns numberfield and highestcation into control 101 and
// highestanion into 102 of their own dialogs.
constexpr int numberfield = 1, highestcation = 2, highestanion = 3;

struct BadInput {
  const char* label;
  int field;         // 101 name, 102 symbol, 103 charge; or one of the three above
  const char* utf8;  // typed, key by key
  const char* kept;  // what the field then holds (Windows-1252)
  int beeps;
  const std::string* warning;
};

const char* const emoji = "\xf0\x9f\x98\x80";

// The limits in these rows depend on the lists that open() writes: 4 is one past the three
// cations, 3 one past the two anions. Several numbers would become acceptable if cut to 16 bits:
// 65537 would turn into 1. In the SixthDigit rows the field takes five characters, so 123456
// leaves 12345 and one beep, and the warning is for what was kept.
const BadInput badinputs[] = {
    {"ChargeEmpty", 103, "", "", 0, &badcharge},
    {"ChargeBlanks", 103, "   ", "   ", 0, &badcharge},
    {"ChargeSign", 103, "-", "-", 0, &badcharge},
    {"ChargePlusAlone", 103, "+", "+", 0, &badcharge},
    {"ChargeDollar", 103, "$", "$", 0, &badcharge},
    {"ChargeHexTooBig", 103, "$A", "$A", 0, &badcharge},
    {"ChargeNegative", 103, "-2", "-2", 0, &negative},
    {"ChargeNegativeHex", 103, "-$1", "-$1", 0, &negative},
    {"ChargeZero", 103, "0", "0", 0, &negative},
    {"ChargeOverflow", 103, "32768", "32768", 0, &badcharge},
    {"ChargeWrapsToOne", 103, "65537", "65537", 0, &badcharge},
    {"ChargeSixthDigit", 103, "123456", "12345", 1, &badcharge},
    {"ChargeWord", 103, "two", "two", 0, &badcharge},
    {"ChargeAcute", 103, "\xc3\xa9", "\xe9", 0, &badcharge},
    {"ChargeAlpha", 103, "\xce\xb1", "", 1, &badcharge},
    {"ChargeEmoji", 103, emoji, "", 1, &badcharge},
    {"NameEmpty", 101, "", "", 0, &emptyentry},
    {"NameAlpha", 101, "\xce\xb1", "", 1, &emptyentry},
    {"NameEmoji", 101, emoji, "", 1, &emptyentry},
    {"SymbolEmpty", 102, "", "", 0, &emptyentry},
    {"SymbolEmoji", 102, emoji, "", 1, &emptyentry},
    {"NumberEmpty", numberfield, "", "", 0, &badnumber},
    {"NumberBlanks", numberfield, "  ", "  ", 0, &badnumber},
    {"NumberSign", numberfield, "+", "+", 0, &badnumber},
    {"NumberBadHex", numberfield, "$G", "$G", 0, &badnumber},
    {"NumberZero", numberfield, "0", "0", 0, &badnumber},
    {"NumberPastTheList", numberfield, "4", "4", 0, &badnumber},
    {"NumberMinusOneInHex", numberfield, "$FFFF", "$FFFF", 0, &badnumber},
    {"NumberOverflow", numberfield, "32768", "32768", 0, &badnumber},
    {"NumberSixthDigit", numberfield, "100001", "10000", 1, &badnumber},
    {"NumberTrailingBlank", numberfield, "1 ", "1 ", 0, &badnumber},
    {"NumberWord", numberfield, "three", "three", 0, &badnumber},
    {"NumberUmlaut", numberfield, "\xc3\xbc", "\xfc", 0, &badnumber},
    {"NumberAlpha", numberfield, "\xce\xb1", "", 1, &badnumber},
    {"HighestEmpty", highestcation, "", "", 0, &outofrange},
    {"HighestBlanks", highestcation, "  ", "  ", 0, &outofrange},
    {"HighestSign", highestcation, "-", "-", 0, &outofrange},
    {"HighestDollar", highestcation, "$", "$", 0, &outofrange},
    {"HighestZero", highestcation, "0", "0", 0, &outofrange},
    {"HighestPastTheCations", highestcation, "4", "4", 0, &outofrange},
    {"HighestNegative", highestcation, "-3", "-3", 0, &outofrange},
    {"HighestOverflow", highestcation, "40000", "40000", 0, &outofrange},
    {"HighestWord", highestcation, "ten", "ten", 0, &outofrange},
    {"HighestSharpS", highestcation, "\xc3\x9f", "\xdf", 0, &outofrange},
    {"HighestEmoji", highestcation, emoji, "", 1, &outofrange},
    {"HighestAnionPastTheAnions", highestanion, "3", "3", 0, &outofrange},
    {"HighestAnionAlpha", highestanion, "\xce\xb1", "", 1, &outofrange},
};

// The ways to each dialog: List -> Add (Cation, Anion), List -> Change (a cation, an anion).
struct Route {
  const char* name;
  int command;
  bool anion;
  const char* dialog;
};
// Dialog names are in capitals, as the scripted screen reports them in `found`, though the window
// asks for "Addcat" or "Changean".
const Route ionroutes[] = {{"Add cation", cmadd, false, "ADDCAT"},
                           {"Add anion", cmadd, true, "ADDAN"},
                           {"Change cation", cmchange, false, "CHANGECAT"},
                           {"Change anion", cmchange, true, "CHANGEAN"}};

class BadInputTest : public MainWindowTest, public ::testing::WithParamInterface<BadInput> {
 protected:
  // Types the case's input into `field` of the dialog run, the other fields as they are.
  TDialogScript typing(int field) {
    const BadInput& c = GetParam();
    // The script runs after typing() has returned, so `field` is copied; `c` refers to the test's
    // parameter, which outlives the call.
    return [this, field, &c](TDialogRun& run) {
      run.settext(field, "");
      // The beep counter runs on through all routes of a case, so only the difference belongs to
      // this typing.
      int before = screen.beeps;
      run.typeutf8(field, c.utf8);
      EXPECT_EQ(screen.beeps - before, c.beeps) << "beeps while typing";
      run.click(id_ok);
    };
  }
  // Checks the round after the warning: the last dialog run is the one that was cancelled, and its
  // opening texts show what the transfer record carried over from the rejected round. Exactly one
  // message box may have appeared, which is why the loops clear the records before each route.
  void expectwarned(const std::string& dialog, int field) {
    const BadInput& c = GetParam();
    ASSERT_EQ(screen.messageboxes.size(), 1u);
    EXPECT_EQ(screen.messageboxes[0].text, *c.warning);
    EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
    EXPECT_EQ(screen.messageboxes[0].flags, 48u);
    ASSERT_FALSE(screen.dialogs.empty());
    EXPECT_EQ(screen.dialogs.back().found, dialog);
    EXPECT_EQ(screen.dialogs.back().opentexts.at(field), c.kept) << "the dialog came back without "
                                                                    "what was typed";
  }
};

// Each path queues its answers first and then starts the command: the bad entry with OK, OK for
// the warning, Cancel for the dialog that comes back. Without the Cancel the prompt's loop would
// ask for another answer. Answers left unused fail in TearDown.
TEST_P(BadInputTest, WarnsShowsWhatWasKeptAndStoresNothing) {
  const BadInput& c = GetParam();
  TSymbolWindow& w = open();  // 3 cations, 2 anions
  const auto before = inodes();
  if (c.field >= 101) {
    for (const Route& route : ionroutes) {
      SCOPED_TRACE(route.name);
      screen.dialogs.clear();
      screen.messageboxes.clear();
      if (route.command == cmadd) {
        // Add asks for the kind of ion first: button 101 for a cation, 102 for an anion.
        screen.answerdialog(TScriptedPlatform::ok({}, {route.anion ? 102 : 101}));
        screen.answerdialog([&](TDialogRun& run) {
          // Add's dialog opens empty, so it gets a valid ion first and then the bad value over one
          // field. The warning can then come only from that field.
          run.settext(101, "lithium");
          run.settext(102, "Li");
          run.settext(103, "1");
          typing(c.field)(run);
        });
      } else {
        std::vector<int> clicks;
        // The number dialog starts with Cation checked at every command, so only the anion routes
        // need a click.
        if (route.anion) clicks.push_back(106);
        screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}, clicks));
        // Change fills the dialog from ion 1 of the chosen list, so the other fields are valid
        // already.
        screen.answerdialog(typing(c.field));
      }
      screen.answermessagebox(id_ok);
      screen.answerdialog(TScriptedPlatform::cancel());
      screen.choosemenu(w, route.command);
      expectwarned(route.dialog, c.field);
    }
  } else if (c.field == numberfield) {
    // Change and Delete both ask through chooseion, so the same input must be turned away in the
    // same way by either.
    for (int command : {cmchange, cmdelete}) {
      SCOPED_TRACE(command);
      screen.dialogs.clear();
      screen.messageboxes.clear();
      screen.answerdialog(typing(101));
      screen.answermessagebox(id_ok);
      screen.answerdialog(TScriptedPlatform::cancel());
      screen.choosemenu(w, command);
      expectwarned("NUMBERDLG", 101);
    }
  } else {
    const int field = c.field == highestcation ? 101 : 102;
    screen.answerdialog([&](TDialogRun& run) {
      // The other limit gets 1, which exists in both lists, so the field under test alone is out
      // of range.
      run.settext(field == 101 ? 102 : 101, "1");
      typing(field)(run);
    });
    screen.answermessagebox(id_ok);
    screen.answerdialog(TScriptedPlatform::cancel());
    // Values no valid prompt could give: finding -7 again shows that neither the rejected round
    // nor the Cancel wrote to the caller's limits.
    int16_t cationhigh = -7, anionhigh = -7;
    EXPECT_FALSE(w.askhighest(cationhigh, anionhigh));
    EXPECT_EQ(cationhigh, -7);
    EXPECT_EQ(anionhigh, -7);
    expectwarned("HIGHEST", field);
  }
  // The inodes would show a save even of identical bytes, the bytes a write in place, and the
  // counts an ion added or removed in memory only.
  EXPECT_EQ(inodes(), before) << "a list file was written";
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
  EXPECT_EQ(readbytes(anifile()), listbytes(someanions));
  EXPECT_EQ(w.ionlists().cations().Count(), 3);
  EXPECT_EQ(w.ionlists().anions().Count(), 2);
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, BadInputTest, ::testing::ValuesIn(badinputs),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
