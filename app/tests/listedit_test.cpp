/*
 * Drives the Add, Change, Delete and Sort commands of the main window through the scripted screen.
 * Each test queues its answers first, in the order the command will ask, because the dialogs and
 * message boxes run while choosemenu is still working; afterwards it compares what the screen
 * recorded, the bytes of the two list files and their inodes. An answer left in the queue fails
 * the test at teardown. One test leaves the window out and checks sortions against a simple
 * reference sort, and the last two swap in a file system that fails on request.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <random>

#include "app/tests/fixture.h"
#include "data/testing/faultyfilesystem.h"

namespace {

using ListEdit = MainWindowTest;

// --- Add ---

TEST_F(ListEdit, AddAnAnionAppendsItAndRewritesTheAnionFileOnly) {
  TSymbolWindow& w = open();
  auto before = inodes();
  // The first answer goes to the cation or anion dialog and the second to the ion dialog. Control
  // numbers belong to each dialog: 102 is the Anion button in the first and the symbol box in the
  // second.
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "oxide"}, {102, "O"}, {103, "2"}}));
  screen.choosemenu(w, cmadd);

  ASSERT_EQ(screen.dialogs.size(), 2u);
  EXPECT_EQ(screen.dialogs[0].found, "FIRSTDIALOG");
  EXPECT_EQ(screen.dialogs[0].parent, &w);
  // The checks are recorded as the dialog opens, before the script clicks 102, so they show the
  // starting choice of Cation set in the window's constructor.
  EXPECT_EQ(screen.dialogs[0].openchecks, (std::map<int, uint16_t>{{101, 1}, {102, 0}}));
  EXPECT_EQ(screen.dialogs[1].found, "ADDAN");
  EXPECT_EQ(screen.dialogs[1].opentexts,
            (std::map<int, std::string>{{101, ""}, {102, ""}, {103, ""}}));
  EXPECT_TRUE(screen.messageboxes.empty());

  std::vector<TIonRow> anions = someanions;
  anions.push_back({"oxide", "O", 2});
  // With three ions the list is still below its capacity of 10, so the default limit and delta of
  // listbytes match. The file is 8 + 3 x 46 = 146 bytes.
  EXPECT_EQ(readbytes(anifile()), listbytes(anions));
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
  EXPECT_EQ(inode(catfile()), before.first) << "the cation file was rewritten";
  EXPECT_NE(inode(anifile()), before.second);
  // Both lists draw their names in the same column, cations first, so the new anion comes sixth:
  // three cations, two old anions, then oxide.
  EXPECT_EQ(column(25), (std::vector<std::string>{"sodium", "calcium", "ammonium", "chloride",
                                                  "sulfate", "oxide"}));
  // A changed list must ask for a repaint. The tests for cancelled commands check the opposite,
  // that no invalidation was recorded.
  ASSERT_FALSE(screen.state(w).invalidations.empty());
  EXPECT_TRUE(screen.state(w).invalidations.back());
}

TEST_F(ListEdit, AddACationWithTheFirstChoice) {
  TSymbolWindow& w = open();
  // An OK with no clicks takes the dialog as it opened, which on a new window means Cation.
  screen.answerdialog(TScriptedPlatform::ok());
  screen.answerdialog(TScriptedPlatform::ok({{101, "lithium"}, {102, "Li"}, {103, "1"}}));
  screen.choosemenu(w, cmadd);
  EXPECT_EQ(screen.dialogs.at(1).found, "ADDCAT");
  std::vector<TIonRow> cations = somecations;
  cations.push_back({"lithium", "Li", 1});
  EXPECT_EQ(readbytes(catfile()), listbytes(cations));
  EXPECT_EQ(readbytes(anifile()), listbytes(someanions));
}

TEST_F(ListEdit, AddRemembersTheLastConfirmedChoiceOnly) {
  TSymbolWindow& w = open();
  // The OK here is enough for Anion to be remembered, even though the ion dialog after it is
  // cancelled and nothing is added.
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));  // Anion, OK
  screen.answerdialog(TScriptedPlatform::cancel());       // ADDAN cancelled
  screen.choosemenu(w, cmadd);
  // Cation clicked, then Cancel: not remembered.
  screen.answerdialog([](TDialogRun& run) {
    // A function is needed here because the click on Cation has to be made inside the dialog
    // before it is cancelled.
    run.click(101);
    run.click(id_cancel);
  });
  screen.choosemenu(w, cmadd);
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmadd);

  // The three commands open four dialogs: first dialog and ADDAN, then the first dialog twice
  // more. Indexes 0, 2 and 3 are therefore the ones whose radio buttons are compared.
  ASSERT_EQ(screen.dialogs.size(), 4u);
  EXPECT_EQ(screen.dialogs[0].openchecks, (std::map<int, uint16_t>{{101, 1}, {102, 0}}));
  EXPECT_EQ(screen.dialogs[1].found, "ADDAN");
  EXPECT_EQ(screen.dialogs[2].openchecks, (std::map<int, uint16_t>{{101, 0}, {102, 1}}));
  EXPECT_EQ(screen.dialogs[3].openchecks, (std::map<int, uint16_t>{{101, 0}, {102, 1}}));
  EXPECT_EQ(w.addchoice().choice[0], 0);
  EXPECT_EQ(w.addchoice().choice[1], 1);
}

// One entry the ion dialog must refuse. The label becomes part of the test's name, so it has to be
// unique and made of letters and digits; message points at one of the fixture's warning strings,
// which last as long as the program.
struct BadEntry {
  const char* label;
  std::string name, symbol, charge;
  const std::string* message;
};
// GoogleTest names a failing case by this; its own byte dump would read the padding.
void PrintTo(const BadEntry& e, std::ostream* os) {
  *os << e.label;
}

// Joins the main window fixture to the table of bad entries, so each entry gets its own folder,
// window and script.
class AddRetries : public MainWindowTest, public ::testing::WithParamInterface<BadEntry> {};

// Each bad entry is answered with its message, and the dialog comes back with what the user
// typed; Cancel then leaves both files as they were.
TEST_P(AddRetries, WarnsAndShowsTheEntriesAgain) {
  const BadEntry& c = GetParam();
  TSymbolWindow& w = open();
  auto before = inodes();
  // The queue is Cation, the bad entry, OK to the warning, then Cancel in the dialog that comes
  // back. Without that last answer the retry would have nothing to end it.
  screen.answerdialog(TScriptedPlatform::ok());
  screen.answerdialog(TScriptedPlatform::ok({{101, c.name}, {102, c.symbol}, {103, c.charge}}));
  screen.answermessagebox(id_ok);
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmadd);

  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, *c.message);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  EXPECT_EQ(screen.messageboxes[0].owner, &w);
  // Two of the three dialogs are ADDCAT: a retry goes back to the ion dialog and does not ask
  // again which list is meant.
  ASSERT_EQ(screen.dialogs.size(), 3u);
  EXPECT_EQ(screen.dialogs[2].found, "ADDCAT");
  EXPECT_EQ(screen.dialogs[2].opentexts,
            (std::map<int, std::string>{{101, c.name}, {102, c.symbol}, {103, c.charge}}));
  EXPECT_EQ(inodes(), before);
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
  EXPECT_EQ(w.ionlists().cations().Count(), 3);
}

// Each row breaks one thing, so the expected message has one cause. Zero gets the same message as
// a negative number, while values above 6 and text that is not a number get the charge message.
// $FFFF would be -1 in 16 bits, yet it must be reported as out of range and not as negative.
// Leading blanks alone are no fault, but a trailing one is.
INSTANTIATE_TEST_SUITE_P(
    , AddRetries,
    ::testing::Values(BadEntry{"EmptyName", "", "Li", "1", &emptyentry},
                      BadEntry{"EmptySymbol", "lithium", "", "1", &emptyentry},
                      BadEntry{"ChargeZero", "lithium", "Li", "0", &negative},
                      BadEntry{"ChargeMinusTwo", "lithium", "Li", "-2", &negative},
                      BadEntry{"ChargeMinusHexOne", "lithium", "Li", "-$1", &negative},
                      BadEntry{"ChargeSeven", "lithium", "Li", "7", &badcharge},
                      BadEntry{"HexTen", "lithium", "Li", "$A", &badcharge},
                      BadEntry{"ChargeEmpty", "lithium", "Li", "", &badcharge},
                      BadEntry{"BlanksOnly", "lithium", "Li", "   ", &badcharge},
                      BadEntry{"TrailingBlank", "lithium", "Li", "3 ", &badcharge},
                      BadEntry{"Letters", "lithium", "Li", "one", &badcharge},
                      BadEntry{"SignAlone", "lithium", "Li", "-", &badcharge},
                      BadEntry{"DollarAlone", "lithium", "Li", "$", &badcharge},
                      // Beyond the 16-bit range, also where it would wrap to 1 to 6.
                      BadEntry{"Huge", "lithium", "Li", "65537", &badcharge},
                      BadEntry{"HugeHex", "lithium", "Li", "$FFFF", &badcharge},
                      BadEntry{"FiveNines", "lithium", "Li", "99999", &badcharge}),
    [](const auto& info) { return std::string(info.param.label); });

// A character outside the rule is refused with a warning that names it, and the dialog
// comes back with what was typed; blanks around a name or symbol are dropped.
TEST_F(ListEdit, AddRefusesACharacterOutsideTheRuleAndNamesIt) {
  // Both rule texts start with a blank because they are appended to the sentence that names the
  // refused character.
  const std::string namerule =
      " A name holds only letters, digits, blanks, parentheses, hyphens (-) and apostrophes (').";
  const std::string symbolrule =
      " A symbol holds only the letters A to Z and a to z, digits, parentheses and square "
      "brackets.";
  // The warning quotes a printable character, calls a blank "a blank" and gives a control
  // character by its hex code. The byte E9 is refused in a symbol here but accepted in a name
  // further down, so the two rules must stay separate.
  const struct {
    std::string name, symbol, warning;
  } refused[] = {
      {"iron+", "Fe", "The name may not hold \"+\"." + namerule},
      {"iron", "Fe.", "The symbol may not hold \".\"." + symbolrule},
      {"iron", "F e", "The symbol may not hold a blank." + symbolrule},
      {"iron", "F\xE9", "The symbol may not hold \"\xE9\"." + symbolrule},
      {"iron\x01", "Fe", "The name may not hold the control character 01 (hex)." + namerule},
  };
  // Starting from empty lists keeps the count at 0 through every refusal, and the file at the end
  // holds just the two ions that were accepted.
  TSymbolWindow& w = open({}, {});
  for (const auto& c : refused) {
    SCOPED_TRACE(c.warning);
    // The recorded boxes pile up over the rounds of the loop, so the new one is found at the count
    // taken before the command.
    const std::size_t boxes = screen.messageboxes.size();
    screen.answerdialog(TScriptedPlatform::ok());
    screen.answerdialog(TScriptedPlatform::ok({{101, c.name}, {102, c.symbol}, {103, "3"}}));
    screen.answermessagebox(id_ok);
    // These checks run inside choosemenu, while the reopened dialog is on the screen. Capturing by
    // reference works because c is still alive then.
    screen.answerdialog([&](TDialogRun& r) {
      EXPECT_EQ(r.text(101), c.name) << "what was typed comes back";
      EXPECT_EQ(r.text(102), c.symbol);
      r.click(id_cancel);
    });
    screen.choosemenu(w, cmadd);
    ASSERT_EQ(screen.messageboxes.size(), boxes + 1);
    EXPECT_EQ(screen.messageboxes[boxes].text, c.warning);
    EXPECT_EQ(screen.messageboxes[boxes].caption, "Warning");
    EXPECT_EQ(screen.messageboxes[boxes].flags, 48u);
    EXPECT_EQ(w.ionlists().cations().Count(), 0);
  }
  // What the rule takes, the blanks around it dropped.
  screen.answerdialog(TScriptedPlatform::ok());
  // No answer is queued for a message box: the bracketed symbol passes as a formula once its outer
  // blanks are gone. The blank inside the second name is kept, since trimming touches the ends
  // alone.
  screen.answerdialog(
      TScriptedPlatform::ok({{101, " Ferricyanide "}, {102, " [Fe(CN)6] "}, {103, "3"}}));
  screen.choosemenu(w, cmadd);
  screen.answerdialog(TScriptedPlatform::ok());
  // A hex escape runs on over every hex digit after it. The t and the blank end the two escapes
  // here; a letter from a to f in their place would be swallowed by the escape.
  screen.answerdialog(
      TScriptedPlatform::ok({{101, "O'Brien-\xE9t\xE9 2"}, {102, "Os"}, {103, "1"}}));
  screen.choosemenu(w, cmadd);
  EXPECT_EQ(readbytes(catfile()),
            listbytes({{"Ferricyanide", "[Fe(CN)6]", 3}, {"O'Brien-\xE9t\xE9 2", "Os", 1}}));
}

TEST_F(ListEdit, AcceptedChargeSpellings) {
  // Leading blanks, a plus sign, leading zeros and a dollar sign for hexadecimal are all accepted:
  // "$05" gives 5 and "00004", which fills the five places of the box, gives 4. The values cover
  // the whole range from 1 to 6.
  const std::vector<std::pair<std::string, int16_t>> cases = {{"  3", 3}, {"+2", 2},    {"$6", 6},
                                                              {"1", 1},   {"00004", 4}, {"$05", 5}};
  TSymbolWindow& w = open({}, {});
  std::vector<TIonRow> cations;
  for (const auto& [text, charge] : cases) {
    // A different name for each ion keeps the duplicate question away although they all share the
    // symbol Xe, which is a real element and so raises no formula question either.
    const std::string name = "ion " + std::to_string(cations.size() + 1);
    screen.answerdialog(TScriptedPlatform::ok());
    screen.answerdialog(TScriptedPlatform::ok({{101, name}, {102, "Xe"}, {103, text}}));
    screen.choosemenu(w, cmadd);
    cations.push_back({name, "Xe", charge});
  }
  EXPECT_TRUE(screen.messageboxes.empty());
  EXPECT_EQ(readbytes(catfile()), listbytes(cations));
}

TEST_F(ListEdit, RetryAfterAnErrorAddsTheCorrectedIon) {
  TSymbolWindow& w = open();
  // Three dialogs are scripted for one Add: the choice of Anion, the entry without a name, and the
  // corrected one. The choice has to survive the retry, since the ion must end up in the anion
  // file.
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));
  screen.answerdialog(TScriptedPlatform::ok({{101, ""}, {102, "O"}, {103, "2"}}));
  screen.answermessagebox(id_ok);
  screen.answerdialog([](TDialogRun& run) {
    run.type(101, "oxide");  // the symbol and the charge are still there
    run.click(id_ok);
  });
  screen.choosemenu(w, cmadd);
  std::vector<TIonRow> anions = someanions;
  anions.push_back({"oxide", "O", 2});
  EXPECT_EQ(readbytes(anifile()), listbytes(anions));
}

TEST_F(ListEdit, NamesAndSymbolsStopAtTwentyCharacters) {
  TSymbolWindow& w = open({}, {});
  screen.answerdialog(TScriptedPlatform::ok());
  screen.answerdialog([](TDialogRun& run) {
    // type returns how many characters the box took, 20 of the 26 here. With the closing zero that
    // fills the 21 bytes a name or symbol has in the file.
    EXPECT_EQ(run.type(101, "abcdefghijklmnopqrstuvwxyz"), 20);
    EXPECT_EQ(run.type(102, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 20);
    EXPECT_EQ(run.type(103, "123456"), 5);
    // The five digits typed would be refused as a charge, so a valid one replaces them before OK.
    run.settext(103, "1");
    run.click(id_ok);
  });
  screen.answermessagebox(id_yes);  // a made-up symbol, taken anyway
  screen.choosemenu(w, cmadd);
  EXPECT_EQ(readbytes(catfile()), listbytes({{"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST", 1}}));
}

TEST_F(ListEdit, CancelAtTheFirstDialogWritesNothing) {
  TSymbolWindow& w = open();
  auto before = inodes();
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmadd);
  EXPECT_EQ(screen.dialogs.size(), 1u);
  EXPECT_EQ(inodes(), before);
  EXPECT_TRUE(screen.state(w).invalidations.empty());
}

TEST_F(ListEdit, AddToAFullListIsRefused) {
  // Only the cation file is filled to the limit, with its capacity field set to match; the anion
  // list stays short so that the end of the test can show that it still takes an ion.
  writebytes(catfile(), listbytes(std::vector<TIonRow>(MaxCollectionSize, {"ion", "X", 1}),
                                  MaxCollectionSize));
  writebytes(anifile(), listbytes(someanions));
  TSymbolWindow& w = openfolder();
  ASSERT_EQ(w.ionlists().cations().Count(), MaxCollectionSize);
  auto before = inodes();
  screen.answerdialog(TScriptedPlatform::ok());
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmadd);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  EXPECT_EQ(screen.messageboxes[0].text,
            "The cation list is full: it holds 16380 ions, the most a list can hold. Delete an "
            "ion before you add another.");
  // The one dialog is the choice of list. Whether there is room can be told only after that
  // choice, and it must be told before the user types an ion that could not be kept.
  EXPECT_EQ(screen.dialogs.size(), 1u) << "no ion dialog for a full list";
  EXPECT_EQ(w.ionlists().cations().Count(), MaxCollectionSize);
  EXPECT_EQ(inodes(), before);

  // The other list still takes ions.
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "oxide"}, {102, "O"}, {103, "2"}}));
  screen.choosemenu(w, cmadd);
  EXPECT_EQ(w.ionlists().anions().Count(), 3);
}

// --- A symbol that is not a formula ---

TEST_F(ListEdit, AddAsksAboutASymbolThatIsNotAFormulaAndNoGivesTheEntriesBack) {
  TSymbolWindow& w = open();
  auto files = inodes();
  // The name and the symbol both differ from the sulfate already listed, so the formula question
  // is the only one raised. No must lead back to the ion dialog, which the last answer then
  // cancels.
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "sulphate"}, {102, "so4"}, {103, "2"}}));
  screen.answermessagebox(id_no);
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmadd);

  ASSERT_EQ(screen.messageboxes.size(), 1u);
  // The lower-case s is read as an element of its own and fails. The hint in brackets names the
  // listed ion whose symbol matches apart from its capitals.
  EXPECT_EQ(screen.messageboxes[0].text,
            "so4 is not a chemical formula: s is not an element (SO4 is sulfate's). Add it "
            "anyway?");
  EXPECT_EQ(screen.messageboxes[0].caption, "Confirmation");
  EXPECT_EQ(screen.messageboxes[0].flags, 36u);
  ASSERT_EQ(screen.dialogs.size(), 3u);
  EXPECT_EQ(screen.dialogs[2].found, "ADDAN");
  EXPECT_EQ(screen.dialogs[2].opentexts,
            (std::map<int, std::string>{{101, "sulphate"}, {102, "so4"}, {103, "2"}}));
  EXPECT_EQ(inodes(), files) << "No and Cancel write nothing";

  // Yes takes the symbol as typed.
  screen.messageboxes.clear();
  // The same entries again, now accepted: the question is a warning the user may overrule, unlike
  // the refusal of a forbidden character.
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "sulphate"}, {102, "so4"}, {103, "2"}}));
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmadd);
  EXPECT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(readbytes(anifile()),
            listbytes({{"chloride", "Cl", 1}, {"sulfate", "SO4", 2}, {"sulphate", "so4", 2}}));
}

// Yes to the symbol, then the duplicate question: No to it gives the entries back, and both
// are asked again.
TEST_F(ListEdit, AMadeUpSymbolAlreadyInTheListIsAskedAboutTwice) {
  // The entry differs from the listed ion in the capital U alone, and that still counts as a
  // duplicate. The symbol is no formula either, so one entry raises both questions.
  TSymbolWindow& w = open({{"unobtainium", "Uo", 2}}, someanions);
  const std::map<int, std::string> texts{{101, "Unobtainium"}, {102, "Uo"}, {103, "2"}};
  screen.answerdialog(TScriptedPlatform::ok({}, {101}));
  screen.answerdialog(TScriptedPlatform::ok(texts));
  // The formula question comes first and the duplicate question second. The Yes to the first is
  // not remembered when No to the second reopens the dialog, so four answers are needed for two
  // passes.
  screen.answermessagebox(id_yes);
  screen.answermessagebox(id_no);
  screen.answerdialog(TScriptedPlatform::ok(texts));
  screen.answermessagebox(id_yes);
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmadd);

  const std::string symbol = "Uo is not a chemical formula: Uo is not an element. Add it anyway?";
  const std::string duplicate = "unobtainium (Uo) is already number 1. Add it again?";
  std::vector<std::string> asked;
  for (const auto& box : screen.messageboxes) asked.push_back(box.text);
  EXPECT_EQ(asked, (std::vector<std::string>{symbol, duplicate, symbol, duplicate}));
  ASSERT_EQ(screen.dialogs.size(), 3u);
  EXPECT_EQ(screen.dialogs[2].opentexts, texts);
  EXPECT_EQ(readbytes(catfile()), listbytes({{"unobtainium", "Uo", 2}, {"Unobtainium", "Uo", 2}}));
}

TEST_F(ListEdit, ChangeAsksAboutASymbolThatIsNotAFormula) {
  TSymbolWindow& w = open();
  auto files = inodes();
  screen.answerdialog(TScriptedPlatform::ok({{101, "3"}}));
  // Only the symbol is typed. The name and the charge keep what the dialog opened with, those of
  // cation number 3, ammonium.
  screen.answerdialog(TScriptedPlatform::ok({{102, "nh4"}}));
  screen.answermessagebox(id_no);
  screen.answerdialog([](TDialogRun& run) {
    EXPECT_EQ(run.text(102), "nh4") << "what was typed comes back";
    run.click(id_cancel);
  });
  screen.choosemenu(w, cmchange);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text,
            "nh4 is not a chemical formula: n is not an element (NH4 is ammonium's). Change it "
            "anyway?");
  EXPECT_EQ(inodes(), files);

  screen.answerdialog(TScriptedPlatform::ok({{101, "3"}}));
  screen.answerdialog(TScriptedPlatform::ok({{102, "nh4"}}));
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmchange);
  EXPECT_EQ(readbytes(catfile()),
            listbytes({{"sodium", "Na", 1}, {"calcium", "Ca", 2}, {"ammonium", "nh4", 1}}));
}

// --- Change ---

TEST_F(ListEdit, ChangeAnAnionKeepsItsPlace) {
  TSymbolWindow& w = open();
  // In the number dialog 101 is the number box and 106 the Anion button. Numbers count from 1 as
  // on the screen, so 2 means sulfate, the second anion.
  screen.answerdialog(TScriptedPlatform::ok({{101, "2"}}, {106}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "sulfite"}, {102, "SO3"}, {103, "2"}}));
  screen.choosemenu(w, cmchange);

  ASSERT_EQ(screen.dialogs.size(), 2u);
  EXPECT_EQ(screen.dialogs[0].found, "NUMBERDLG");
  EXPECT_EQ(screen.dialogs[0].opentexts, (std::map<int, std::string>{{101, ""}}));
  EXPECT_EQ(screen.dialogs[0].openchecks, (std::map<int, uint16_t>{{105, 1}, {106, 0}}));
  EXPECT_EQ(screen.dialogs[1].found, "CHANGEAN");
  EXPECT_EQ(screen.dialogs[1].opentexts,
            (std::map<int, std::string>{{101, "sulfate"}, {102, "SO4"}, {103, "2"}}));
  EXPECT_EQ(readbytes(anifile()), listbytes({{"chloride", "Cl", 1}, {"sulfite", "SO3", 2}}));
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
}

TEST_F(ListEdit, ChangeACationAndEveryChangeStartsEmptyWithCation) {
  TSymbolWindow& w = open();
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "potassium"}, {102, "K"}, {103, "1"}}));
  screen.choosemenu(w, cmchange);
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}, {106}));
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmchange);
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmchange);

  // The dialogs alternate between NUMBERDLG at 0, 2 and 4 and the change dialogs at 1 and 3. The
  // second command confirmed Anion, yet the third opens with Cation: unlike Add, this dialog
  // forgets its last choice.
  ASSERT_EQ(screen.dialogs.size(), 5u);
  EXPECT_EQ(screen.dialogs[1].found, "CHANGECAT");
  EXPECT_EQ(screen.dialogs[1].opentexts,
            (std::map<int, std::string>{{101, "sodium"}, {102, "Na"}, {103, "1"}}));
  EXPECT_EQ(screen.dialogs[3].found, "CHANGEAN");
  for (int i : {0, 2, 4}) {
    EXPECT_EQ(screen.dialogs[i].opentexts, (std::map<int, std::string>{{101, ""}})) << i;
    EXPECT_EQ(screen.dialogs[i].openchecks, (std::map<int, uint16_t>{{105, 1}, {106, 0}})) << i;
  }
  EXPECT_EQ(readbytes(catfile()),
            listbytes({{"potassium", "K", 1}, {"calcium", "Ca", 2}, {"ammonium", "NH4", 1}}));
}

// One number the number dialog must refuse, with the list it is meant for. As with BadEntry, the
// label ends up in the test's name.
struct BadNumber {
  const char* label;
  std::string number;
  bool anion;
};
void PrintTo(const BadNumber& b, std::ostream* os) {
  *os << b.label;
}

class NumberRetries : public MainWindowTest, public ::testing::WithParamInterface<BadNumber> {};

// Change and Delete share the number dialog: each bad number gets the message and the
// dialog again with the user's number and choice.
TEST_P(NumberRetries, ChangeAndDeleteWarnAndAskAgain) {
  const BadNumber& c = GetParam();
  TSymbolWindow& w = open();  // 3 cations, 2 anions
  auto before = inodes();
  for (int command : {cmchange, cmdelete}) {
    // The records are cleared for each command so that the indexes below start from 0 both times.
    // The inodes are not taken again, so the check after the loop covers both commands.
    screen.dialogs.clear();
    screen.messageboxes.clear();
    std::vector<int> clicks;
    if (c.anion) clicks.push_back(106);
    screen.answerdialog(TScriptedPlatform::ok({{101, c.number}}, clicks));
    screen.answermessagebox(id_ok);
    screen.answerdialog(TScriptedPlatform::cancel());
    screen.choosemenu(w, command);

    ASSERT_EQ(screen.messageboxes.size(), 1u) << command;
    EXPECT_EQ(screen.messageboxes[0].text, badnumber);
    EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
    EXPECT_EQ(screen.messageboxes[0].flags, 48u);
    ASSERT_EQ(screen.dialogs.size(), 2u);
    EXPECT_EQ(screen.dialogs[1].found, "NUMBERDLG");
    EXPECT_EQ(screen.dialogs[1].opentexts, (std::map<int, std::string>{{101, c.number}}));
    EXPECT_EQ(screen.dialogs[1].openchecks,
              (std::map<int, uint16_t>{{105, c.anion ? 0 : 1}, {106, c.anion ? 1 : 0}}));
  }
  EXPECT_EQ(inodes(), before);
  EXPECT_EQ(w.ionlists().cations().Count(), 3);
  EXPECT_EQ(w.ionlists().anions().Count(), 2);
}

// The limit is the count of the chosen list: 4 is one too many for three cations, 3 one too many
// for two anions. 65537 would become 1 in 16 bits and pick sodium, so the range has to be checked
// before the value is narrowed.
INSTANTIATE_TEST_SUITE_P(
    , NumberRetries,
    ::testing::Values(BadNumber{"Zero", "0", false}, BadNumber{"Empty", "", false},
                      BadNumber{"Negative", "-1", false}, BadNumber{"OneBeyondCations", "4", false},
                      // With Anion chosen the anion count is the limit
                      // even though there are three cations.
                      BadNumber{"OneBeyondAnions", "3", true},
                      BadNumber{"TrailingBlank", "1 ", false}, BadNumber{"Letters", "x", true},
                      BadNumber{"WrapsToOne", "65537", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ListEdit, ChangeWithABadChargeThenCancelLeavesTheIon) {
  TSymbolWindow& w = open();
  auto before = inodes();
  // The leading blank is accepted and the number means calcium. The charge of 9 in the next dialog
  // is the only fault.
  screen.answerdialog(TScriptedPlatform::ok({{101, " 2"}}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "strontium"}, {102, "Sr"}, {103, "9"}}));
  screen.answermessagebox(id_ok);
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmchange);

  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, badcharge);
  EXPECT_EQ(screen.dialogs.at(2).found, "CHANGECAT");
  EXPECT_EQ(screen.dialogs.at(2).opentexts,
            (std::map<int, std::string>{{101, "strontium"}, {102, "Sr"}, {103, "9"}}));
  EXPECT_EQ(inodes(), before);
  // The ion in memory must be untouched too: if the entries were copied into it before the check,
  // strontium would show here although no file had changed.
  EXPECT_EQ(column(25),
            (std::vector<std::string>{"sodium", "calcium", "ammonium", "chloride", "sulfate"}));
  EXPECT_TRUE(screen.state(w).invalidations.empty());
}

TEST_F(ListEdit, ChangeRefusesACharacterOutsideTheRuleThenTakesTheTrimmedEntry) {
  TSymbolWindow& w = open();
  auto before = inodes();
  screen.answerdialog(TScriptedPlatform::ok({{101, "2"}}));
  // This symbol breaks the rule twice, with a blank and with a plus sign. The warning names the
  // first of them, the blank.
  screen.answerdialog(TScriptedPlatform::ok({{101, "calcium"}, {102, "Ca 2+"}, {103, "2"}}));
  screen.answermessagebox(id_ok);
  screen.answerdialog(TScriptedPlatform::ok({{101, " calcium  "}, {102, " Ca"}}));
  screen.choosemenu(w, cmchange);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text,
            "The symbol may not hold a blank. A symbol holds only the letters A to Z and a to z, "
            "digits, parentheses and square brackets.");
  // The trimmed entry equals the ion that was there before, so the bytes cannot show a save and
  // the inode must. The single message box also shows that an ion is not taken for a duplicate of
  // itself.
  EXPECT_NE(inodes(), before);
  std::vector<TIonRow> cations = somecations;
  cations[1] = {"calcium", "Ca", 2};
  EXPECT_EQ(readbytes(catfile()), listbytes(cations));
}

TEST_F(ListEdit, ChangeChecksTheEntriesAsAddDoes) {
  TSymbolWindow& w = open();
  screen.answerdialog(TScriptedPlatform::ok({{101, "3"}}));
  // The dialogs correct one fault at a time: the name is emptied, then put back with a charge of
  // 0, then the charge is set right. Boxes that an answer does not mention keep their text from
  // the pass before.
  screen.answerdialog(TScriptedPlatform::ok({{101, ""}}));
  screen.answermessagebox(id_ok);
  screen.answerdialog(TScriptedPlatform::ok({{101, "ammonium"}, {103, "0"}}));
  screen.answermessagebox(id_ok);
  screen.answerdialog(TScriptedPlatform::ok({{103, "1"}, {102, "NH4"}}));
  screen.choosemenu(w, cmchange);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[0].text, emptyentry);
  EXPECT_EQ(screen.messageboxes[1].text, negative);
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
}

// --- Delete ---

TEST_F(ListEdit, DeleteTheFirstCationRenumbersTheRest) {
  TSymbolWindow& w = open();
  auto before = inodes();
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}));
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmdelete);

  ASSERT_EQ(screen.dialogs.size(), 1u);
  EXPECT_EQ(screen.dialogs[0].found, "NUMBERDLG");
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, "Delete sodium ?");
  EXPECT_EQ(screen.messageboxes[0].caption, "Confirmation");
  EXPECT_EQ(screen.messageboxes[0].flags, 36u);
  // The list keeps its capacity.
  EXPECT_EQ(readbytes(catfile()), listbytes({{"calcium", "Ca", 2}, {"ammonium", "NH4", 1}}));
  EXPECT_EQ(readbytes(anifile()), listbytes(someanions));
  EXPECT_NE(inode(catfile()), before.first);
  EXPECT_EQ(inode(anifile()), before.second) << "the anion file was rewritten";
  // Each list is numbered from 1 on its own, so two cations and two anions give 1, 2, 1, 2.
  EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "1", "2"}));
  EXPECT_EQ(column(25), (std::vector<std::string>{"calcium", "ammonium", "chloride", "sulfate"}));
}

TEST_F(ListEdit, DeleteTheLastAnionLeavesAnEmptyList) {
  TSymbolWindow& w = open(somecations, {{"oxide", "O", 2}});
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}, {106}));
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmdelete);
  EXPECT_EQ(screen.messageboxes.at(0).text, "Delete oxide ?");
  EXPECT_EQ(readbytes(anifile()), listbytes({}));
  // An empty list is still a file: the four two-byte words of the header, with a count of 0, and
  // no ions after them.
  EXPECT_EQ(readbytes(anifile()).size(), 8u);
}

TEST_F(ListEdit, DeleteAnsweredNoChangesNothing) {
  TSymbolWindow& w = open();
  auto before = inodes();
  screen.answerdialog(TScriptedPlatform::ok({{101, "2"}}, {106}));
  screen.answermessagebox(id_no);
  screen.choosemenu(w, cmdelete);
  EXPECT_EQ(screen.messageboxes.at(0).text, "Delete sulfate ?");
  EXPECT_EQ(inodes(), before);
  EXPECT_EQ(w.ionlists().anions().Count(), 2);
  EXPECT_TRUE(screen.state(w).invalidations.empty());
}

// --- Sort ---

TEST_F(ListEdit, SortByCharacterCodesKeepingEqualNamesInOrder) {
  // Capitals come before small letters, so Zinc (Z is 90) precedes aluminium (a is 97), and a name
  // comes before a longer one that begins with it. Read as a signed char, E9 would be -23 and come
  // first. The two chlorides differ in their symbols alone, which shows whether equal names keep
  // their order.
  TSymbolWindow& w = open({{"sodium ion", "Na", 1},
                           {"aluminium", "Al", 3},
                           {"Zinc", "Zn", 2},
                           {"\xE9tain", "Sn", 2},  // code 233 sorts after the plain letters
                           {"sodium", "Na", 1},
                           {"zinc", "Zn", 2}},
                          {{"chloride", "Cl", 1}, {"bromide", "Br", 1}, {"chloride", "CL", 1}});
  screen.choosemenu(w, cmsort);
  EXPECT_EQ(readbytes(catfile()), listbytes({{"Zinc", "Zn", 2},
                                             {"aluminium", "Al", 3},
                                             {"sodium", "Na", 1},
                                             {"sodium ion", "Na", 1},
                                             {"zinc", "Zn", 2},
                                             {"\xE9tain", "Sn", 2}}));
  EXPECT_EQ(readbytes(anifile()),
            listbytes({{"bromide", "Br", 1}, {"chloride", "Cl", 1}, {"chloride", "CL", 1}}));
  EXPECT_TRUE(screen.messageboxes.empty());
  EXPECT_TRUE(screen.dialogs.empty());

  // A new ion goes to the end, also right after a sort.
  screen.answerdialog(TScriptedPlatform::ok());
  screen.answerdialog(TScriptedPlatform::ok({{101, "barium"}, {102, "Ba"}, {103, "2"}}));
  screen.choosemenu(w, cmadd);
  // Index 6 is the seventh name drawn, straight after the six sorted cations and before the first
  // anion.
  EXPECT_EQ(column(25).at(6), "barium");
}

TEST_F(ListEdit, SortRewritesBothFilesWhenNothingMoves) {
  // An empty list, a single ion and a pair already in order: in none of them does anything move,
  // and Sort must save all the same.
  for (const auto& cations : {std::vector<TIonRow>{}, std::vector<TIonRow>{{"sodium", "Na", 1}},
                              std::vector<TIonRow>{{"a", "A", 1}, {"b", "B", 1}}}) {
    TSymbolWindow& w = open(cations, {});
    // open has just written both files afresh for this round, so the inodes must be read after it.
    auto before = inodes();
    screen.choosemenu(w, cmsort);
    EXPECT_NE(inode(catfile()), before.first);
    EXPECT_NE(inode(anifile()), before.second);
    EXPECT_EQ(readbytes(catfile()), listbytes(cations));
    EXPECT_EQ(readbytes(anifile()), listbytes({}));
  }
}

// The neighbour-exchange sort the order is defined by, kept here as the reference.
void exchangesort(std::vector<std::string>& names) {
  // Compares byte by byte as unsigned values; when one name begins with the whole of the other,
  // the longer one is greater. Equal names are not greater, so the loop never swaps them and their
  // order holds.
  auto greater = [](const std::string& a, const std::string& b) {
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
      if (a[k] != b[k]) return static_cast<unsigned char>(a[k]) > static_cast<unsigned char>(b[k]);
    return a.size() > b.size();
  };
  // The count is signed because the inner bound can go below zero: for one name it is 1 - 2 - 0 =
  // -1 and the loop does not run, where an unsigned value would wrap to a huge bound.
  const int count = static_cast<int>(names.size());
  for (int i = 0; i < count; ++i)
    for (int j = 0; j <= count - 2 - i; ++j)
      if (greater(names[j], names[j + 1])) std::swap(names[j], names[j + 1]);
}

TEST(SortIons, GivesTheExchangeSortsOrderForRandomLists) {
  // The fixed seed gives the same 200 lists on each run, so a failing round can be repeated.
  std::mt19937 random(1234);
  // Few letters and short names make equal names and shared beginnings frequent. The set mixes
  // both cases with a blank and the bytes 7F and E9, which lie on either side of the signed char
  // limit.
  const std::string letters = "aAbB \xE9\x7F";
  for (int round = 0; round < 200; ++round) {
    TCollection list(10, 5);
    std::vector<std::string> tagged;  // name, then a tag that tells equal names apart
    // Lists have 0 to 39 ions and names 0 to 3 characters, so empty lists and empty names turn up
    // as well.
    int n = static_cast<int>(random() % 40);
    for (int i = 0; i < n; ++i) {
      std::string name;
      for (int k = static_cast<int>(random() % 4); k > 0; --k)
        name += letters[random() % letters.size()];
      // The symbol carries the ion's first position, which the sort must not look at.
      ASSERT_TRUE(list.Insert(std::make_unique<Tion>(name, std::to_string(i), 1)));
      tagged.push_back(name);
    }
    // The reference sorts names; equal names are told apart by their symbols, which must
    // keep their first order.
    std::vector<std::pair<std::string, std::string>> want;
    {
      // Each sorted name takes the first unused ion of that name, which spells out a stable order.
      // For a, B, a the names sort to B, a, a, and the pairs become B 1, a 0, a 2.
      std::vector<std::string> names = tagged;
      exchangesort(names);
      std::vector<bool> used(tagged.size());
      for (const std::string& name : names)
        for (std::size_t i = 0; i < tagged.size(); ++i)
          if (!used[i] && tagged[i] == name) {
            used[i] = true;
            want.emplace_back(name, std::to_string(i));
            break;
          }
    }
    sortions(list);
    std::vector<std::pair<std::string, std::string>> got;
    list.ForEach([&](const TObject* o) {
      // The cast holds because the loop above put nothing but Tion objects into the list.
      auto* ion = static_cast<const Tion*>(o);
      got.emplace_back(ion->name, ion->symbol);
    });
    ASSERT_EQ(got, want) << "round " << round;
  }
}

// --- Failed saves ---

TEST_F(ListEdit, AFailedSaveIsReportedAndTheNextChangeSavesAgain) {
  writelists(somecations, someanions);
  TFaultyFileSystem files;
  TSymbolWindow& w = openfolder(files);
  // The failure is switched on after the window has read its lists. A save ends by renaming the
  // new file over the old one, so a rename that fails leaves the old file whole.
  files.failrename = EACCES;
  screen.answerdialog(TScriptedPlatform::ok());
  screen.answerdialog(TScriptedPlatform::ok({{101, "lithium"}, {102, "Li"}, {103, "1"}}));
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmadd);

  ASSERT_EQ(screen.messageboxes.size(), 1u);
  const TMessageBoxCall& box = screen.messageboxes[0];
  EXPECT_EQ(box.caption, "Warning");
  EXPECT_EQ(box.flags, 48u);
  EXPECT_NE(box.text.find("The ion lists could not be saved."), std::string::npos) << box.text;
  EXPECT_NE(box.text.find(catfile().string()), std::string::npos) << box.text;
  // Add saves the cation list alone, so the warning must not name the anion file.
  EXPECT_EQ(box.text.find(anifile().string()), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("the next change to a list, or quitting the program, tries to save "
                          "it again"),
            std::string::npos);
  // The old files are whole; the list in memory has the new ion.
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
  EXPECT_EQ(readbytes(anifile()), listbytes(someanions));
  EXPECT_EQ(column(25).at(3), "lithium");

  files.failrename = 0;
  // Sort saves both lists, and with renaming working again it also brings the lithium of the
  // failed save to the disk. The count of boxes stays at 1 because nothing is left to warn about.
  screen.choosemenu(w, cmsort);
  EXPECT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(readbytes(catfile()), listbytes({{"ammonium", "NH4", 1},
                                             {"calcium", "Ca", 2},
                                             {"lithium", "Li", 1},
                                             {"sodium", "Na", 1}}));
}

TEST_F(ListEdit, AFullDiskIsReportedForTheFileThatFailed) {
  writelists(somecations, someanions);
  TFaultyFileSystem files;
  TSymbolWindow& w = openfolder(files);
  // The cation file needs 8 + 3 x 46 = 146 bytes, so the disk has room for 156. It is saved first
  // and leaves 10 bytes, far short of the 100 the two anions need.
  files.diskspace = static_cast<long long>(listbytes(somecations).size()) + 10;  // the anions fail
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmsort);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  const std::string& text = screen.messageboxes[0].text;
  EXPECT_NE(text.find(anifile().string()), std::string::npos) << text;
  EXPECT_EQ(text.find(catfile().string()), std::string::npos) << text;
  EXPECT_NE(text.find("full"), std::string::npos) << text;
  // The half-written new file must not have replaced the old one, which still holds the anions in
  // their order from before the sort.
  EXPECT_EQ(readbytes(anifile()), listbytes(someanions));
}

}  // namespace
