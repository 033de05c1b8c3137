/*
 * Compares printed ion lists byte for byte, first by calling printionlist on hand-built
 * collections, then by choosing the print commands in a scripted main window. The window tests
 * queue the user's answers on the screen before choosing a command, because the command uses them
 * up while it runs. What was shown or sent is then read from the screen's lists, which keep
 * growing during a test, so later counts include earlier prompts and printouts.
 */
#include <gtest/gtest.h>

#include "app/tests/fixture.h"
#include "data/testing/testcatalogue.h"

namespace {

// Name and symbol fields are 22 columns wide each, so the padding after a text is 22 minus its
// length: "ammonium" has 8 characters and gets 14 blanks.
const std::string titles = "Name:                 Symbol:               Charge\r\n";
// These switch subscript on and off and take no width on paper. They must stay defined above
// fixturelist, whose initializer uses them: constants in one file are initialized in order of
// definition.
const std::string on = "\x1B\x53\x01", off = "\x1B\x54";
// One digit becomes six bytes but still counts as one column when padding.
std::string sub(char digit) {
  return on + digit + off;
}
// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Charges are stored as positive numbers in both lists; the printed sign depends on which argument
// holds the ion.
TEST(PrintedIonList, BothListsByteForByte) {
  TCollection cations(10, 5), anions(10, 5);
  ASSERT_TRUE(cations.Insert(std::make_unique<Tion>("ammonium", "NH4", 1)));
  ASSERT_TRUE(cations.Insert(std::make_unique<Tion>("calcium", "Ca", 2)));
  // Twenty-character name and symbol: the symbol starts in column 23, the charge in 45.
  ASSERT_TRUE(
      anions.Insert(std::make_unique<Tion>("aaaaaaaaaaaaaaaaaaaa", "Bbbbbbbbbbbbbbbbbbbb", 1)));
  // Digits of a name are part of it and print as written; every digit of the symbol is a
  // subscript; the charge's is not.
  ASSERT_TRUE(anions.Insert(std::make_unique<Tion>("ion 1709", "Cr2O7", 2)));
  ASSERT_TRUE(anions.Insert(std::make_unique<Tion>("Anion10", "Fe(CN)6", 4)));

  // One blank line follows the titles, two separate the lists, and a form feed ends the printout.
  // Padding goes by visible characters: Cr2O7 is 15 bytes with its escapes but 5 columns, so 17
  // blanks follow it.
  std::string expected =
      "Cations:\r\n" + titles + "\r\n" + "ammonium" + blanks(14) + "NH" + sub('4') + blanks(19) +
      "1+\r\n" + "calcium" + blanks(15) + "Ca" + blanks(20) + "2+\r\n" + "\r\n\r\n" +
      "Anions:\r\n" + titles + "\r\n" + "aaaaaaaaaaaaaaaaaaaa  Bbbbbbbbbbbbbbbbbbbb  1-\r\n" +
      "ion 1709" + blanks(14) + "Cr" + sub('2') + "O" + sub('7') + blanks(17) + "2-\r\n" +
      "Anion10" + blanks(15) + "Fe(CN)" + sub('6') + blanks(15) + "4-\r\n" + "\f\r\n";
  EXPECT_EQ(printionlist(cations, anions), expected);
}

TEST(PrintedIonList, EmptyListsPrintTitlesOnly) {
  TCollection none(10, 5);
  EXPECT_EQ(printionlist(none, none), "Cations:\r\n" + titles + "\r\n" + "\r\n\r\n" +
                                          "Anions:\r\n" + titles + "\r\n" + "\f\r\n");
}

using PrintCommand = MainWindowTest;

// somecations and someanions as printed.
const std::string fixturelist = "Cations:\r\n" + titles + "\r\n" + "sodium" + blanks(16) + "Na" +
                                blanks(20) + "1+\r\n" + "calcium" + blanks(15) + "Ca" + blanks(20) +
                                "2+\r\n" + "ammonium" + blanks(14) + "NH" + sub('4') + blanks(19) +
                                "1+\r\n" + "\r\n\r\n" + "Anions:\r\n" + titles + "\r\n" +
                                "chloride" + blanks(14) + "Cl" + blanks(20) + "1-\r\n" + "sulfate" +
                                blanks(15) + "SO" + sub('4') + blanks(19) + "2-\r\n" + "\f\r\n";

TEST_F(PrintCommand, PromptsThenSendsTheListToLpt1) {
  TSymbolWindow& w = open();
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmprint);

  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, "Make sure your printer is ready.");
  EXPECT_EQ(screen.messageboxes[0].caption, "Information");
  // 32 for the question icon plus 1 for the OK and Cancel buttons.
  EXPECT_EQ(screen.messageboxes[0].flags, 33u);
  EXPECT_EQ(w.printreply(), id_ok);
  ASSERT_EQ(screen.printouts.size(), 1u);
  EXPECT_EQ(screen.printouts[0], fixturelist);
}

// Quiz -> Preview Printouts is a check item: while it is on, a printout shows first, its
// pages as the printer would make them; Cancel there sends nothing and says nothing, Print
// sends it. Off again, printouts go straight out.
TEST_F(PrintCommand, WithThePreviewOnOnlyPrintInThePreviewSendsThePrintout) {
  TSymbolWindow& w = open();
  EXPECT_FALSE(screen.state(w).checked.at(cmpreview));
  screen.choosemenu(w, cmpreview);
  EXPECT_TRUE(screen.state(w).checked.at(cmpreview));
  EXPECT_TRUE(previewprintouts());

  // The prompt comes before the preview, so it needs its OK even where the preview is then
  // cancelled.
  screen.answermessagebox(id_ok);
  screen.answerpreview(false);
  screen.choosemenu(w, cmprint);
  EXPECT_TRUE(screen.printouts.empty()) << "Cancel in the preview prints nothing";
  EXPECT_TRUE(screen.printnames.empty()) << "the printer was not even opened";
  EXPECT_EQ(screen.messageboxes.size(), 1u) << "and nothing more is said";
  ASSERT_EQ(screen.previews.size(), 1u);
  EXPECT_EQ(screen.previewnames[0], "Ion lists");
  ASSERT_EQ(screen.previews[0].pages.size(), 1u);
  // rfind from position 0 can match only at the start, so this checks what the page begins with.
  EXPECT_EQ(screen.previews[0].pages[0].text.rfind("Cations:", 0), 0u);
  EXPECT_FALSE(screen.previews[0].footers[0].shown());

  screen.answermessagebox(id_ok);
  screen.answerpreview(true);
  screen.choosemenu(w, cmprint);
  ASSERT_EQ(screen.printouts.size(), 1u);
  EXPECT_EQ(screen.printouts[0], fixturelist);

  // With the preview off, this third print raises the printouts from 1 to 2 while the previews
  // stay at the 2 already made.
  screen.choosemenu(w, cmpreview);
  EXPECT_FALSE(screen.state(w).checked.at(cmpreview));
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmprint);
  EXPECT_EQ(screen.previews.size(), 2u) << "no preview once it is off";
  EXPECT_EQ(screen.printouts.size(), 2u);
}

// The printout's name, which the preview's title and a PDF's file name show, is the
// teacher's language's, in the program's Windows-1252 like the other printouts' names.
TEST_F(PrintCommand, TheIonListsPrintoutIsNamedInTheTeachersLanguage) {
  TTestCatalogue catalogue;
  catalogue.texts["app|Ion lists"] = "Listes des ions étudiés";
  TSymbolWindow& w = open();
  screen.choosemenu(w, cmpreview);
  screen.answermessagebox(id_ok);
  // Cancelling is enough here, since the name is recorded when the preview shows.
  screen.answerpreview(false);
  screen.choosemenu(w, cmprint);
  ASSERT_EQ(screen.previewnames.size(), 1u);
  // Each accented letter is two bytes in UTF-8 but the single byte E9 here. The hex escapes end
  // properly only because t and s are not hex digits; a following letter from a to f would be read
  // as part of the escape.
  EXPECT_EQ(screen.previewnames[0], "Listes des ions \xE9tudi\xE9s");
  // Turns the preview off again, so that the test does not end with the setting on.
  screen.choosemenu(w, cmpreview);
}

TEST_F(PrintCommand, PrintSetupAsksThePlatform) {
  TSymbolWindow& w = open();
  screen.answerprintsetup(false);
  screen.choosemenu(w, cmprintsetup);
  EXPECT_EQ(screen.printsetups, 1);
  EXPECT_TRUE(screen.printouts.empty());
}

TEST_F(PrintCommand, CancelAtThePromptSendsNothing) {
  TSymbolWindow& w = open();
  screen.answermessagebox(id_cancel);
  screen.choosemenu(w, cmprint);
  EXPECT_EQ(w.printreply(), id_cancel);
  EXPECT_TRUE(screen.printouts.empty());
  EXPECT_TRUE(screen.printing.empty());
  EXPECT_EQ(screen.messageboxes.size(), 1u);
}

TEST_F(PrintCommand, APrinterThatCannotBeOpenedIsReported) {
  TSymbolWindow& w = open();
  screen.printeropenfails = true;
  // Two answers are needed: one for the prompt, one for the warning that follows the failure.
  screen.answermessagebox(id_ok);
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmprint);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].caption, "Warning");
  // 48 is the exclamation icon with a lone OK button.
  EXPECT_EQ(screen.messageboxes[1].flags, 48u);
  EXPECT_EQ(screen.messageboxes[1].text,
            "The ion list could not be printed.\n\n"
            "Could not open the printer LPT1 (scripted): not ready.");
  EXPECT_TRUE(screen.printouts.empty());

  // A failed printout leaves the next one whole.
  screen.printeropenfails = false;
  // A single answer this time, as no warning should follow.
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmprint);
  ASSERT_EQ(screen.printouts.size(), 1u);
  EXPECT_EQ(screen.printouts[0], fixturelist);
}

TEST_F(PrintCommand, APrinterThatStopsMidwayIsReported) {
  TSymbolWindow& w = open();
  // Thirty bytes end inside the titles: 10 for the "Cations:" line, then "Name:" and 15 of its 17
  // blanks.
  screen.printerfailsafter = 30;
  screen.answermessagebox(id_ok);
  screen.answermessagebox(id_ok);
  screen.choosemenu(w, cmprint);
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[1].text,
            "The ion list could not be printed.\n\n"
            "Could not write to the printer LPT1 (scripted): device full.");
  // Unlike a printer that never opened, one that stops midway leaves a printout holding the bytes
  // it had accepted.
  ASSERT_EQ(screen.printouts.size(), 1u);
  EXPECT_EQ(screen.printouts[0].size(), 30u);
}

}  // namespace
