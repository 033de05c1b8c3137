#include <algorithm>
#include <string>

#include "app/symbolwindow.h"
#include "data/ion.h"
#include "data/number.h"
#include "data/text.h"
#include "dialogs/dialogs.h"
#include "platform/platform.h"

namespace {
constexpr std::string_view emptyentry = "You must put an entry in the name and symbol box!!";
constexpr std::string_view badcharge =
    "You must put an reasonable oxidation state in the charge box!!";
constexpr std::string_view negativecharge = "Do not use negative numbers!!";
constexpr std::string_view badnumber =
    "You must put an number that exists!! Use the value to the left of the ion you want to "
    "change";

Tion& ionat(TCollection& list, int index) {
  return *static_cast<Tion*>(list.At(index));
}

// Unsigned byte codes, so that letters with accents (codes above 127) sort after z.
bool namebefore(const TObject* a, const TObject* b) {
  const std::string& x = static_cast<const Tion*>(a)->name;
  const std::string& y = static_cast<const Tion*>(b)->name;
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
    return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
  });
}
}  // namespace

void sortions(TCollection& list) {
  // A stable sort by "less" gives the order of an exchange sort that swaps neighbours only
  // when the first is greater: equal names keep their order.
  std::stable_sort(list.items.begin(), list.items.end(),
                   [](const PObject& a, const PObject& b) { return namebefore(a.get(), b.get()); });
}

void TSymbolWindow::warn(std::string_view text) {
  messagebox(this, text, "Warning", mb_ok | mb_iconexclamation);
}

bool TSymbolWindow::askion(std::string_view dialogname, ionrecord& ions, int16_t& charge) {
  for (;;) {
    TCationDialog dialog(this, dialogname);
    dialog.settransferbuffer(ions);
    if (dialog.execute() == id_cancel) return false;
    if (fieldtext(ions.name).empty() || fieldtext(ions.symbol).empty()) {
      warn(emptyentry);
      continue;
    }
    std::optional<int16_t> value = readnumber(fieldtext(ions.charge));
    if (!value || *value > maxcharge) {
      warn(badcharge);
      continue;
    }
    if (*value < mincharge) {
      warn(negativecharge);
      continue;
    }
    charge = *value;
    return true;
  }
}

bool TSymbolWindow::chooseion(TCollection*& list, int& index) {
  // Every Change and Delete starts with an empty number and Cation checked.
  changerecord thechoice{};
  thechoice.choice[0] = 1;
  thechoice.choice[1] = 0;
  for (;;) {
    TChangeDialog dialog(this, "numberdlg");
    dialog.settransferbuffer(thechoice);
    if (dialog.execute() == id_cancel) return false;
    std::optional<int16_t> number = readnumber(fieldtext(thechoice.number));
    list = thechoice.choice[0] == 1 ? cations.get() : anions.get();
    if (!number || *number < 1 || *number > list->Count()) {
      warn(badnumber);
      continue;
    }
    index = *number - 1;
    return true;
  }
}

void TSymbolWindow::addion(TMessage&) {
  {
    TIonDialog first(this, "FirstDialog");
    first.settransferbuffer(choice);
    if (first.execute() == id_cancel) return;
  }
  const bool cation = choice.choice[0] == 1;
  TCollection& list = cation ? *cations : *anions;
  if (list.Count() >= MaxCollectionSize) {
    warn(std::string("The ") + (cation ? "cation" : "anion") + " list is full: it holds " +
         std::to_string(MaxCollectionSize) +
         " ions, the most a list can hold. Delete an ion before you add another.");
    return;
  }
  ionrecord ions{};
  int16_t charge = 0;
  if (!askion(cation ? "Addcat" : "Addan", ions, charge)) return;
  if (!list.Insert(std::make_unique<Tion>(fieldtext(ions.name), fieldtext(ions.symbol), charge)))
    return;  // cannot happen: fullness was checked before the dialog
  listchanged();
}

void TSymbolWindow::changeion(TMessage&) {
  TCollection* list = nullptr;
  int index = 0;
  if (!chooseion(list, index)) return;
  Tion& ion = ionat(*list, index);
  ionrecord ions{};
  setfield(ions.name, ion.name);
  setfield(ions.symbol, ion.symbol);
  setfield(ions.charge, std::to_string(ion.charge));
  int16_t charge = 0;
  if (!askion(list == cations.get() ? "Changecat" : "Changean", ions, charge)) return;
  ion.name = fieldtext(ions.name);
  ion.symbol = fieldtext(ions.symbol);
  ion.charge = charge;
  listchanged();
}

void TSymbolWindow::deleteion(TMessage&) {
  TCollection* list = nullptr;
  int index = 0;
  if (!chooseion(list, index)) return;
  std::string question = "Delete " + ionat(*list, index).name + " ?";
  if (messagebox(this, question, "Confirmation", mb_yesno | mb_iconquestion) != id_yes) return;
  list->AtFree(index);
  listchanged();
}

void TSymbolWindow::sort(TMessage&) {
  sortions(*cations);
  sortions(*anions);
  listchanged();
}

void TSymbolWindow::listchanged() {
  std::vector<TStatus> failures = ionfiles.saveions(*cations, *anions);
  invalidate(true);
  if (failures.empty()) return;
  std::string text = "The ion lists could not be saved.\n";
  for (const TStatus& failure : failures) text += "\n" + sentence(failure.message()) + ".";
  text +=
      "\n\nThe change stays in the lists on the screen, and the next change to a list tries "
      "to save both files again.";
  warn(text);
}
