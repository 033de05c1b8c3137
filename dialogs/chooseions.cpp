/*
 * Shows the two ion lists as check boxes with a question count, and keeps the choice only when it
 * can be used. While the dialog is open the controls hold the working choice: shown() reads them
 * into a TSelection, from which both showrange() and canclose() take the limit, so the range
 * displayed is the one enforced. Chosen fills the controls in setupwindow() and is replaced only
 * when canclose() accepts. Ion positions count from 0; only the number printed in a row counts
 * from 1.
 */
#include "dialogs/chooseions.h"

#include <algorithm>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ion.h"
#include "data/number.h"
#include "platform/platform.h"

namespace {

// A quiz of one heading line holds this many questions (six title lines, three a question).
constexpr int quizquestions = (MaxCollectionSize - 1 - 6) / 3;

// The text up to its first zero byte, or all of it when there is none, since substr accepts npos
// as a length. The view points into `text` and must not outlive it.
std::string_view stored(const std::string& text) {
  return std::string_view(text).substr(0, text.find('\0'));
}

// `chosen` must be in ascending order, because each row looks up its position by binary search.
std::vector<TCheckRow> rowsof(const TCollection& list, char sign, const std::vector<int>& chosen) {
  std::vector<TCheckRow> rows;
  for (int i = 0; i < list.Count(); ++i)
    rows.push_back(ionrow(i + 1, *list.at<Tion>(i), sign,
                          std::binary_search(chosen.begin(), chosen.end(), i)));
  return rows;
}

std::vector<int> checkedof(const std::vector<bool>& checks) {
  std::vector<int> out;
  for (std::size_t i = 0; i < checks.size(); ++i)
    if (checks[i]) out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace

TCheckRow ionrow(int number, const Tion& ion, char sign, bool checked) {
  TCheckRow row;
  std::string digits = std::to_string(number);
  // The size test keeps the unsigned subtraction from wrapping once a number has more than three
  // digits.
  row.text = std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits + "  " +
             std::string(stored(ion.name)) + "  ";
  // The symbol's place is counted in bytes: ion 7, sodium, gives "  7  sodium  ", so its formula
  // starts at 13 with length 2.
  row.formulaat = row.text.size();
  row.formulalength = stored(ion.symbol).size();
  row.text += std::string(stored(ion.symbol)) + "  " + std::to_string(ion.charge) + sign;
  row.checked = checked;
  return row;
}

int questionsallowed(const TSelection& selection) {
  return std::min(selection.mostquestions(), quizquestions);
}

TChooseIonsDialog::TChooseIonsDialog(TWindowsObject* AParent, const TCollection& cations,
                                     const TCollection& anions, const TSelection& start)
    : TDialog(AParent, "CHOOSEIONS"), Cations(cations), Anions(anions), Chosen(start) {
  new TEdit(this, id_questions, 6);
  oncommand(id_cationchecks, &TChooseIonsDialog::listchanged);
  oncommand(id_anionchecks, &TChooseIonsDialog::listchanged);
  for (int i = 0; i < 8; ++i) {
    oncommand(id_cationbuttons + i, &TChooseIonsDialog::kindbutton);
    oncommand(id_anionbuttons + i, &TChooseIonsDialog::kindbutton);
  }
}

void TChooseIonsDialog::setupwindow() {
  TDialog::setupwindow();
  setchecklist(id_cationchecks, rowsof(Cations, '+', Chosen.cations));
  setchecklist(id_anionchecks, rowsof(Anions, '-', Chosen.anions));
  settext(id_questions, Chosen.questions > 0 ? std::to_string(Chosen.questions) : "");
  showrange();
}

TSelection TChooseIonsDialog::shown() const {
  const auto typed = readnumber(gettext(id_questions));
  // An unreadable or negative number becomes 0 here, which setupwindow() would show as an empty
  // field.
  return TSelection::chosen(checkedof(getlistchecks(id_cationchecks)),
                            checkedof(getlistchecks(id_anionchecks)),
                            typed ? std::max<int>(*typed, 0) : 0);
}

void TChooseIonsDialog::showrange() {
  const int most = questionsallowed(shown());
  settext(id_questionrange,
          most > 0 ? fill(ansitext(ktr("dialogs", "1 to %1")), {std::to_string(most)}) : "");
}

void TChooseIonsDialog::listchanged(TMessage& msg) {
  if (msg.lparam == lbn_checkchange) showrange();
}

void TChooseIonsDialog::kindbutton(TMessage& msg) {
  // The cations' buttons end at 118, below the anions' first, so one comparison tells the lists
  // apart. Button 123 is the anions' button 2, which picks kinds[0], monatomic.
  const bool cation = msg.wparam < id_anionbuttons;
  const int button = static_cast<int>(msg.wparam) - (cation ? id_cationbuttons : id_anionbuttons);
  const int list = cation ? id_cationchecks : id_anionchecks;
  const TCollection& ions = cation ? Cations : Anions;
  std::vector<bool> checks = getlistchecks(list);
  if (button <= 1) {
    std::fill(checks.begin(), checks.end(), button == 0);
  } else {
    static constexpr TIonKind kinds[] = {TIonKind::monatomic,   TIonKind::polyatomic,
                                         TIonKind::multicharge, TIonKind::charge1,
                                         TIonKind::charge2,     TIonKind::charge3};
    for (int position : ionsofkind(ions, kinds[button - 2]))
      if (position < static_cast<int>(checks.size()))
        checks[static_cast<std::size_t>(position)] = true;
  }
  // The checks go back to the list first, because showrange() reads them from the control.
  setlistchecks(list, checks);
  showrange();
}

bool TChooseIonsDialog::canclose() {
  const TSelection choice = shown();
  if (choice.cations.empty() || choice.anions.empty()) {
    messagebox(this, noionschosen(), "Warning", mb_ok | mb_iconexclamation);
    return false;
  }
  const int most = questionsallowed(choice);
  const auto typed = readnumber(gettext(id_questions));
  if (!typed || *typed < 1 || *typed > most) {
    messagebox(this, questionrange(most), "Warning", mb_ok | mb_iconexclamation);
    return false;
  }
  Chosen = choice;
  return true;
}
