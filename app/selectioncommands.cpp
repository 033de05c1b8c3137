// The Selection menu: the teacher's choice of ions, kept in selection.tsv, for a quiz, a
// class set or practice, and the quiz of the class's misses from a results log. Past the
// choice each goes on as New, Class Set and Practice do after their limits.

#include <string>
#include <vector>

#include "app/symbolwindow.h"
#include "chem/selectionfile.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/number.h"
#include "data/text.h"
#include "dialogs/chooseions.h"
#include "dialogs/dialogs.h"
#include "platform/filedialog.h"
#include "platform/platform.h"
#include "practice/resultslog.h"

namespace {

// MISSESDLG: the number of questions, its range shown above the edit.
class TMissesDialog : public TNumberDialog {
 public:
  // most feeds the range shown above the edit; the number itself is checked by classmisses() after
  // the dialog closes.
  TMissesDialog(TWindowsObject* parent, int most)
      : TNumberDialog(parent, "MISSESDLG"), most(most) {}
  void setupwindow() override {
    TNumberDialog::setupwindow();
    settext(103, fill(ansitext(ktr("app", "(1 to %1)")), {std::to_string(most)}));
  }

 private:
  int most;
};

// Expects at least one ion: the singular wording is for exactly one, and an empty list would get
// the plural heading with nothing under it.
std::string droppednote(const std::vector<std::string>& dropped) {
  std::string note =
      dropped.size() == 1
          ? ansitext(ktr("app",
                           "This ion is no longer in the lists and was dropped from the "
                           "selection:\n"))
          : ansitext(ktr("app",
                           "These ions are no longer in the lists and were dropped from the "
                           "selection:\n"));
  for (const std::string& ion : dropped) note += "\n" + ion;
  return note;
}

}  // namespace

std::filesystem::path TSymbolWindow::selectionpath() const {
  return home / selectionfilename;
}

// Reads the kept selection, lets the user edit it and writes it back on OK. False means the dialog
// did not end in OK, and then neither selection nor the file is touched. A note about a failed
// read or dropped ions comes before the dialog.
bool TSymbolWindow::askselection(TSelection& selection) {
  TSelectionFile kept;
  if (TStatus read =
          readselectionfile(selectionpath(), lists.cations(), lists.anions(), kept, files);
      !read) {
    warn(fill(ansitext(ktr("app",
                             "The selection could not be read; the dialog starts with "
                             "nothing chosen, and %1 stays as it is until you choose "
                             "OK.\n\n%2.")),
              {selectionfilename, sentence(read.message())}));
  } else if (!kept.dropped.empty()) {
    messagebox(this, droppednote(kept.dropped), "Information", mb_ok | mb_iconinformation);
  }
  TChooseIonsDialog dialog(this, lists.cations(), lists.anions(), kept.selection);
  if (dialog.execute() != id_ok) return false;
  selection = dialog.selection();
  // selection is already set, so a failed save costs a warning and the caller still goes on with
  // the choice.
  if (TStatus saved =
          saveselectionfile(selectionpath(), selection, lists.cations(), lists.anions(), files);
      !saved)
    warn(fill(ansitext(ktr("app",
                             "The selection was not kept for the next time; it is used "
                             "now.\n\n%1.")),
              {sentence(saved.message())}));
  return true;
}

// Gives the kept selection without a dialog when it has at least one cation and one anion. Five
// cations and no anion, a file not found or a failed read all go on to askselection(), which reads
// the file again and reports what it finds.
bool TSymbolWindow::keptselection(TSelection& selection) {
  TSelectionFile kept;
  const TStatus read =
      readselectionfile(selectionpath(), lists.cations(), lists.anions(), kept, files);
  // Dropped ions are noted where the choice is made: the dialog when it opens next.
  if (read && kept.found && !kept.selection.cations.empty() && !kept.selection.anions.empty()) {
    selection = kept.selection;
    return true;
  }
  return askselection(selection);
}

void TSymbolWindow::chooseions(TMessage&) {
  TSelection selection;
  // The result can be ignored: this command is there to keep the choice in the file, and
  // askselection() has done that on OK.
  askselection(selection);
}

void TSymbolWindow::quizfromselection(TMessage&) {
  TSelection selection;
  if (!keptselection(selection)) return;
  desk.newquiz(selection);
}

void TSymbolWindow::classsetfromselection(TMessage&) {
  TSelection selection;
  if (!keptselection(selection)) return;
  int versions = 0;
  if (!askversions(versions)) return;
  desk.newclassset(selection, versions);
}

void TSymbolWindow::practiceselection(TMessage&) {
  TSelection selection;
  if (!keptselection(selection)) return;
  startpractice(selection);
}

void TSymbolWindow::classmisses(TMessage&) {
  // path goes in as a pattern and is read after OK as the chosen file.
  std::string path = pathtext(home / "*.tsv");
  TFileDialog dialog(this, sd_FileOpen, path, files);
  if (dialog.execute() != id_ok) return;
  std::vector<TClassMiss> misses;
  if (TStatus read =
          readclassmisses(textpath(path), lists.cations(), lists.anions(), misses, files,
                          lists.language());
      !read) {
    warn(fill(ansitext(ktr("app", "No quiz was made.\n\n%1.")), {sentence(read.message())}));
    return;
  }
  const int most = static_cast<int>(misses.size());
  int questions = 0;
  numberrecord count{};
  for (;;) {
    TMissesDialog ask(this, most);
    ask.settransferbuffer(count);
    if (ask.execute() == id_cancel) return;
    // An entry that readnumber() gives no value for becomes 0, which the range test refuses. With
    // 12 misses, 12 passes, while 0 or 13 brings the warning and then the dialog again over the
    // same count.
    const int typed = readnumber(fieldtext(count.number)).value_or(0);
    if (typed >= 1 && typed <= most) {
      questions = typed;
      break;
    }
    warn(questionrange(most));
  }
  std::vector<TPair> pairs;
  for (const TClassMiss& miss : misses) pairs.push_back(miss.pair);
  // All the misses go along, not just as many as were asked for: 12 misses and 5 questions pass 12
  // pairs and the number 5.
  desk.newquiz(TSelection::ofpairs(std::move(pairs), questions));
}
