#pragma once
// CHOOSEIONS, "Choose Ions": the cation and the anion list side by side as check boxes,
// under each All, None and the kinds (each checks its ions as well), and the number of
// questions with the range the chosen ions allow. OK stays while no cation or no anion is
// chosen, or the number is outside its range, and says why in a "Warning"; it keeps the
// choice in selection().

#include <string>

#include "chem/selection.h"
#include "data/collection.h"
#include "data/ion.h"
#include "platform/dialog.h"

inline constexpr int id_cationchecks = 101;
inline constexpr int id_anionchecks = 102;
inline constexpr int id_questions = 103;
inline constexpr int id_questionrange = 104;
// All, None, Monatomic, Polyatomic, More than one charge, Charge 1, 2, 3: the cations'
// buttons from 111, the anions' from 121.
inline constexpr int id_cationbuttons = 111;
inline constexpr int id_anionbuttons = 121;

// A row of a list: the ion's number, name, symbol and charge with its sign.
TCheckRow ionrow(int number, const Tion& ion, char sign, bool checked);

// The most questions the dialog takes for a choice: every pair once, as many as a quiz
// holds.
int questionsallowed(const TSelection& selection);

class TChooseIonsDialog : public TDialog {
 public:
  // Opens with `start` chosen (its positions within the lists). The lists are only read.
  TChooseIonsDialog(TWindowsObject* AParent, const TCollection& cations, const TCollection& anions,
                    const TSelection& start);

  void setupwindow() override;
  bool canclose() override;
  // What OK kept.
  const TSelection& selection() const { return Chosen; }

 private:
  // The choice as the controls show it, with the number typed (0 when it is none).
  TSelection shown() const;
  void showrange();
  void listchanged(TMessage& msg);
  void kindbutton(TMessage& msg);

  const TCollection& Cations;
  const TCollection& Anions;
  TSelection Chosen;
};
