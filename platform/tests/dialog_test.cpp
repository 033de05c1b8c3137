/*
 * Runs dialogs and message boxes against the scripted screen and checks both what the caller gets
 * back and what the screen recorded. A test queues its answer on a TScriptedPlatform first,
 * because execute and messagebox use it up before they return. Dialogs with data are also given a
 * record through settransferbuffer, which execute loads into the controls and OK writes back. The
 * remaining tests cover the failures: a record of the wrong size, a missing template, no script,
 * or a script that never closes the dialog.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace {
// The fields follow the order in which TNumberDialog creates its controls: six bytes for the edit
// of length 6, then one uint16_t for each radio button. Reordering either side alone would move
// data into the wrong control.
struct NumberRecord {
  char number[6];
  uint16_t choice[2];
};

class TNumberDialog : public TDialog {
 public:
  TNumberDialog() : TDialog(nullptr, "numberdlg") {
    new TEdit(this, 101, 6);
    new TRadioButton(this, 105);
    new TRadioButton(this, 106);
  }
};
}  // namespace

TEST(Dialog, TransferLoadsControlsInAttachmentOrderAndOkCopiesBack) {
  TScriptedPlatform screen;
  TNumberDialog dialog;
  NumberRecord record{"12", {0, 1}};
  dialog.settransferbuffer(record);
  screen.answerdialog([](TDialogRun& run) {
    EXPECT_EQ(run.text(101), "12");
    EXPECT_EQ(run.check(105), 0);
    EXPECT_EQ(run.check(106), 1);
    run.settext(101, "3");
    run.click(105);
    EXPECT_EQ(run.check(106), 0);  // automatic: the pair's other button goes out
    run.click(id_ok);
  });
  EXPECT_EQ(dialog.execute(), id_ok);
  EXPECT_EQ(std::string(record.number), "3");
  EXPECT_EQ(std::memcmp(record.number, "3\0\0\0\0\0", 6), 0);  // the rest of the field zeroed
  EXPECT_EQ(record.choice[0], 1);
  EXPECT_EQ(record.choice[1], 0);
  EXPECT_EQ(screen.dialogs.at(0).found, "NUMBERDLG");
  EXPECT_EQ(screen.dialogs.at(0).opentexts.at(101), "12");
}

TEST(Dialog, CancelLeavesTheRecordExactlyAsItWas) {
  TScriptedPlatform screen;
  TNumberDialog dialog;
  NumberRecord record{"7", {0, 1}};
  // The text "7" and its terminator fill bytes 0 and 1. The 0x55 in bytes 2 to 5 would turn to
  // zeros if Cancel wrote the field back, so the memcmp below notices even a copy of unchanged
  // text.
  std::memset(record.number + 2, 0x55, 4);  // bytes past the text, kept as they are
  NumberRecord before = record;
  dialog.settransferbuffer(record);
  screen.answerdialog([](TDialogRun& run) {
    run.settext(101, "99");
    run.click(105);
    run.click(id_cancel);
  });
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST(Dialog, EditsRefuseCharactersPastLengthMinusOne) {
  TScriptedPlatform screen;
  struct TOne : TDialog {
    TOne() : TDialog(nullptr, "NameDlg") {
      new TEdit(this, 101, 21);
      new TEdit(this, 102, 21);
    }
  } dialog;
  struct {
    char a[21], b[21];
  } record{};
  dialog.settransferbuffer(record);
  screen.answerdialog([](TDialogRun& run) {
    // A length of 21 counts the terminator, which leaves 20 characters to type.
    EXPECT_EQ(run.limit(101), 20);
    EXPECT_EQ(run.type(101, "abcdefghijklmnopqrstu"), 20);  // the 21st is refused
    run.click(id_ok);
  });
  dialog.execute();
  EXPECT_EQ(std::string(record.a), "abcdefghijklmnopqrst");
  EXPECT_EQ(record.a[20], '\0');
}

TEST(Dialog, ARecordOfTheWrongSizeIsAProgrammingError) {
  TScriptedPlatform screen;
  TNumberDialog dialog;
  // Six bytes hold the edit's text but leave no room for the two radio states, so the sizes
  // differ. The empty list of dialogs below shows that the check comes before the dialog is
  // recorded.
  struct {
    char number[6];
  } small{};
  dialog.settransferbuffer(small);
  EXPECT_THROW(dialog.execute(), std::logic_error);
  EXPECT_TRUE(screen.dialogs.empty());
}

TEST(Dialog, AMissingTemplateCountsAsCancel) {
  TScriptedPlatform screen;
  TDialog dialog(nullptr, "nosuchdialog");
  // No answer is queued, yet nothing throws: a missing template ends the dialog before a script is
  // needed, and the attempt is still recorded with an empty found name.
  EXPECT_EQ(dialog.execute(), id_cancel);
  ASSERT_EQ(screen.dialogs.size(), 1u);
  EXPECT_EQ(screen.dialogs[0].found, "");
}

TEST(Dialog, TemplateNamesMatchWithoutRegardToCase) {
  TScriptedPlatform screen;
  for (const char* name : {"highest", "NameDlg", "FirstDialog", "Addcat", "Addan", "numberdlg",
                           "Changecat", "Changean", "Mydialog"}) {
    // Each execute uses up one script, so every name needs its own.
    screen.answerdialog(TScriptedPlatform::cancel());
    TDialog dialog(nullptr, name);
    dialog.execute();
    EXPECT_NE(screen.dialogs.back().found, "") << name;
  }
}

TEST(Dialog, AnUnscriptedDialogFailsLoudly) {
  TScriptedPlatform screen;
  TDialog dialog(nullptr, "highest");
  EXPECT_THROW(dialog.execute(), TScriptError);
  // The exception must not leave the dialog counted as open.
  EXPECT_EQ(screen.modaldepth(), 0);
}

TEST(Dialog, AScriptThatLeavesTheDialogOpenFails) {
  TScriptedPlatform screen;
  TDialog dialog(nullptr, "highest");
  screen.answerdialog([](TDialogRun& run) { run.type(101, "1"); });
  EXPECT_THROW(dialog.execute(), TScriptError);
}

TEST(Dialog, AHandlerBoundToAControlIdRunsAndMayCloseTheDialog) {
  struct TWithButton : TDialog {
    TWithButton() : TDialog(nullptr, "Mydialog") { oncommand(108, &TWithButton::pressed); }
    void pressed(TMessage& msg) {
      ++presses;
      // The first press only counts, so the dialog stays open; the second passes the message on to
      // cancel, which is why execute returns id_cancel.
      if (presses == 2) cancel(msg);
    }
    int presses = 0;
  } dialog;
  TScriptedPlatform screen;
  screen.answerdialog([](TDialogRun& run) {
    run.click(108);
    EXPECT_FALSE(run.closed());
    run.click(108);
    EXPECT_TRUE(run.closed());
  });
  EXPECT_EQ(dialog.execute(), id_cancel);
  EXPECT_EQ(dialog.presses, 2);
}

struct BoxCase {
  unsigned flags;
  int answer;
  bool fits;
};

TEST(MessageBox, RecordsCaptionTextFlagsAndGivesTheScriptedAnswer) {
  // The flags decide which answers fit: 48 takes OK but not Cancel, 36 takes Yes or No but not OK,
  // and 33 takes OK or Cancel but not Yes.
  const BoxCase cases[] = {{48, id_ok, true},      {36, id_yes, true},    {36, id_no, true},
                           {33, id_ok, true},      {33, id_cancel, true}, {49, id_cancel, true},
                           {48, id_cancel, false}, {36, id_ok, false},    {33, id_yes, false}};
  for (const BoxCase& c : cases) {
    // A new screen for each case keeps the recorded box at index 0 and lets no queued answer reach
    // the next case.
    TScriptedPlatform screen;
    screen.answermessagebox(c.answer);
    if (c.fits) {
      EXPECT_EQ(messagebox(nullptr, "Delete sodium ?", "Confirmation", c.flags), c.answer);
      ASSERT_EQ(screen.messageboxes.size(), 1u);
      EXPECT_EQ(screen.messageboxes[0].text, "Delete sodium ?");
      EXPECT_EQ(screen.messageboxes[0].caption, "Confirmation");
      EXPECT_EQ(screen.messageboxes[0].flags, c.flags);
    } else {
      EXPECT_THROW(messagebox(nullptr, "t", "c", c.flags), TScriptError)
          << c.flags << " " << c.answer;
    }
  }
}

TEST(MessageBox, AnUnscriptedMessageBoxFailsLoudly) {
  TScriptedPlatform screen;
  EXPECT_THROW(messagebox(nullptr, "Make sure your printer is ready.", "Information", 33),
               TScriptError);
}
