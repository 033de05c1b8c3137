// The list commands' dialogs: Add, Change, Delete, Sort and Undo ask here and are done by the
// ion lists.

#include <string>

#include "app/askvalid.h"
#include "app/symbolwindow.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "dialogs/dialogs.h"
#include "platform/platform.h"

void TSymbolWindow::warn(std::string_view text) {
  messagebox(this, text, "Warning", mb_ok | mb_iconexclamation);
}

bool TSymbolWindow::confirm(std::string_view question) {
  return messagebox(this, question, "Confirmation", mb_yesno | mb_iconquestion) == id_yes;
}

bool TSymbolWindow::askion(std::string_view dialogname, TIonEntry& entry) {
  ionrecord ions{};
  setfield(ions.name, entry.name);
  setfield(ions.symbol, entry.symbol);
  setfield(ions.charge, entry.charge);
  return askuntilvalid<TCationDialog>(*this, dialogname, ions, [&] {
    // Blanks around a name or symbol are dropped; the dialog shows again what was typed.
    entry = {std::string(trimiontext(fieldtext(ions.name))),
             std::string(trimiontext(fieldtext(ions.symbol))), fieldtext(ions.charge)};
    return TIonLists::checkentry(entry);
  });
}

bool TSymbolWindow::chooseion(TIonSide& side, int& index) {
  // Every Change and Delete starts with an empty number and Cation checked.
  changerecord thechoice{};
  thechoice.choice[0] = 1;
  thechoice.choice[1] = 0;
  return askuntilvalid<TChangeDialog>(*this, "numberdlg", thechoice, [&] {
    side = thechoice.choice[0] == 1 ? TIonSide::cation : TIonSide::anion;
    return lists.pick(side, fieldtext(thechoice.number), index);
  });
}

void TSymbolWindow::addion(TMessage&) {
  {
    TIonDialog first(this, "FirstDialog");
    first.settransferbuffer(choice);
    if (first.execute() == id_cancel) return;
  }
  const TIonSide side = choice.choice[0] == 1 ? TIonSide::cation : TIonSide::anion;
  if (TStatus room = lists.roomfor(side); !room) {
    warn(room.message());
    return;
  }
  TIonEntry entry;
  for (;;) {
    if (!askion(side == TIonSide::cation ? "Addcat" : "Addan", entry)) return;
    TAnswered yes;
    TListResult result = lists.add(side, entry);
    // A symbol that is not a formula, then an ion the list holds: each asked in turn. No:
    // the dialog again, with what was typed.
    while (result.badsymbol || result.duplicate >= 0) {
      if (!confirm(result.status.message())) break;
      (result.badsymbol ? yes.symbol : yes.duplicate) = true;
      result = lists.add(side, entry, yes);
    }
    if (result.badsymbol || result.duplicate >= 0) continue;
    listchanged(result);
    return;
  }
}

void TSymbolWindow::changeion(TMessage&) {
  TIonSide side{};
  int index = 0;
  if (!chooseion(side, index)) return;
  const Tion& ion = lists.ion(side, index);
  TIonEntry entry{ion.name, ion.symbol, std::to_string(ion.charge)};
  for (;;) {
    if (!askion(side == TIonSide::cation ? "Changecat" : "Changean", entry)) return;
    TListResult result = lists.change(side, index, entry);
    if (result.badsymbol) {
      if (!confirm(result.status.message())) continue;
      result = lists.change(side, index, entry, {.symbol = true});
    }
    listchanged(result);
    return;
  }
}

void TSymbolWindow::deleteion(TMessage&) {
  TIonSide side{};
  int index = 0;
  if (!chooseion(side, index)) return;
  const std::string question =
      fill(ansitext(ktr("app", "Delete %1 ?")), {lists.ion(side, index).name});
  if (messagebox(this, question, "Confirmation", mb_yesno | mb_iconquestion) != id_yes) return;
  listchanged(lists.remove(side, index));
}

void TSymbolWindow::sort(TMessage&) {
  listchanged(lists.sort());
}

void TSymbolWindow::undo(TMessage&) {
  // Ctrl+Z reaches the main window from any window of the program; typed where the heading
  // or an answer is being written, it is not meant for the lists.
  if (desk.headinghasfocus() || (Practicewindow && Practicewindow->hasfocus())) return;
  if (lists.undoable() == 0) {
    messagebeep();
    return;
  }
  listchanged(lists.undo());
}

void TSymbolWindow::listchanged(const TListResult& result) {
  if (result.changed() || result.reread) {
    invalidate(true);
    if (Practicewindow) Practicewindow->listschanged();
  }
  if (!result.status) warn(result.status.message());
}

bool TSymbolWindow::keeplists() {
  if (!lists.dirty()) return true;
  const TListResult saved = lists.retrysave();
  if (saved.status) return true;
  if (!lists.dirty()) {
    // Saved, but another program's change left a change of this run unmade: the window
    // stays, showing what the files hold, so the teacher may make it again before quitting.
    listchanged(saved);
    return false;
  }
  if (saved.reread) {
    // Read again on the way out: the window shows what was read, should the user stay.
    TListResult shown = saved;
    shown.status = TStatus::success();
    listchanged(shown);
  }
  const std::string question =
      fill(ansitext(ktr("app",
                          "The lists hold changes that could not be saved (%1). Quit and "
                          "lose them?")),
           {saved.status.message()});
  // Enter keeps the changes: losing them takes a deliberate Yes.
  return messagebox(this, question, "Information", mb_yesno | mb_iconquestion | mb_defbutton2) ==
         id_yes;
}
