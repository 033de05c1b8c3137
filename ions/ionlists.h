#pragma once
// The two ion lists of a classroom: the cations and the anions, their files, the one rule of
// what a list takes, and the commands that change them. Every command gives back what it
// did (enough to undo it) or why it did nothing, and the warning to show; nothing here
// shows anything.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/naming.h"
#include "data/collection.h"
#include "data/filesystem.h"
#include "data/ion.h"
#include "data/ionfiles.h"
#include "data/status.h"

// An ion as the teacher typed it into the Add or Change dialog; the charge still text.
struct TIonEntry {
  std::string name, symbol, charge;
};

// What one command did to the lists.
struct TIonEdit {
  enum class TKind { none, added, changed, deleted, sorted };
  TKind kind = TKind::none;
  TIonSide side = TIonSide::cation;  // added, changed, deleted
  int index = -1;                    // the ion's place, from 0
  std::optional<Tion> before;        // changed, deleted: the ion as it was
  std::optional<Tion> after;         // added, changed: the ion as it is now
  // sorted: for each place, the place its ion held before the sort.
  std::vector<int> cationorder, anionorder;
};

// The questions of Add and Change that the teacher has answered Yes.
struct TAnswered {
  bool symbol = false;     // take a symbol that is not a chemical formula
  bool duplicate = false;  // add an ion the list already holds
};

struct TListResult {
  TIonEdit edit;  // kind none: the lists are as they were, unless reread
  // With no change: why the command was refused. After a change: its save (the change
  // stays in the lists when it failed). After a reread: what another program
  // did, what became of the change, and the save.
  TStatus status;
  // Add: the place (from 0) of the ion already in the list that equals the new one; nothing
  // was added, and the status holds the question to ask. -1 otherwise.
  int duplicate = -1;
  // Add, Change: the symbol is not a chemical formula ("so4"); nothing was done, and the
  // status holds the question to ask.
  bool badsymbol = false;
  // Another program had changed a list file, so the lists were read again (and the change
  // made again where it still could be): they may differ from before even with no edit.
  bool reread = false;
  bool changed() const { return edit.kind != TIonEdit::TKind::none; }
};

class TIonLists {
 public:
  // Reads both list files from `folder` (see load()).
  TIonLists(std::filesystem::path folder, TFileSystem& files);

  // Reads both files again, replacing the lists in place (cationlist() and anionlist() keep
  // naming them). A missing or damaged file gives an empty or partial list; see
  // loadproblems(). The undo history and any change not yet saved are forgotten.
  void load();
  // What the last load found wrong, in the words of the start-up warning; success when both
  // files were clean.
  TStatus loadproblems() const;

  const TCollection& list(TIonSide side) const;
  const TCollection& cations() const { return *Cations; }
  const TCollection& anions() const { return *Anions; }
  // The owners themselves, for a reader that must follow a reload (the practice run).
  const PCollection& cationlist() const { return Cations; }
  const PCollection& anionlist() const { return Anions; }
  // REQUIRES: 0 <= index < list(side).Count().
  const Tion& ion(TIonSide side, int index) const;
  const TIonFiles& files() const { return Files; }
  // The language the lists are written in, which compound names follow: the folder's
  // kelvora.lng as the last load() read it, English without one. A reference, so that the
  // quiz desk and practice follow a reload.
  const TNameLanguage& language() const { return Language; }

  // The rule of what a list takes, worded as the Add and Change dialogs warn; a character
  // outside the rule is named. The texts are taken as given: the dialogs trim them first.
  static TStatus checkentry(const TIonEntry& entry);
  // Whether one more ion fits in the list.
  TStatus roomfor(TIonSide side) const;
  // The ion the teacher numbered (from 1) in the Change and Delete prompt.
  TStatus pick(TIonSide side, std::string_view number, int& index) const;
  // The limits of Quiz New and Practice: both numbers name ions that exist.
  TStatus readlimits(std::string_view cationtext, std::string_view aniontext, int16_t& cationhigh,
                     int16_t& anionhigh) const;

  // The commands. Each one that changes a list saves that list's file before it returns (a
  // Sort both), and with it any list whose earlier save failed.
  //
  // When a save is refused because another program (another window on the folder,
  // kelvora-tool) changed a list file since it was read or last written, that list is read
  // again (and the other one too, unless it holds a change of ours that could not be saved),
  // and each change of ours that its file lacks is compared with what was read before it is
  // made again: an Add whose ion is already there, a Delete whose ion is already gone, or a
  // Change already made is not made twice; a Change or Delete follows its ion to the place it
  // now has. The result says so (reread, and the status to show, which tells what the files
  // now hold).
  //
  // Add and Change first ask about a symbol that is not a chemical formula (an element
  // symbol in the wrong case, brackets that do not balance), unless `yes.symbol`: see
  // TListResult::badsymbol. A teacher may mean a made-up symbol, so it is not refused.
  // Add then asks about an ion whose symbol and charge equal those of an ion of the list and
  // whose name is the same in any letter case and with any blanks ("sodium" beside
  // "Sodium"), unless `yes.duplicate`: see TListResult::duplicate.
  TListResult add(TIonSide side, const TIonEntry& entry, TAnswered yes = {});
  TListResult change(TIonSide side, int index, const TIonEntry& entry, TAnswered yes = {});
  TListResult remove(TIonSide side, int index);  // `delete` is a C++ keyword
  TListResult sort();

  // True while a list holds a change that its file does not (its save failed).
  bool dirty() const;
  // Tries once more to save every list that holds such a change, with the same reread as
  // the commands. Success when the files now hold the lists and every change; else a
  // failure: while dirty(), one whose message says, in the words of the failed saves, why
  // not; once saved, the reread's warning of a change that could no longer be made.
  TListResult retrysave();

  // The changes of this run that can still be taken back, the last first: at most
  // undolimit, none before the last load(). A reread after another program's change keeps
  // every change whose ion it finds again, and drops the rest.
  static constexpr std::size_t undolimit = 100;
  std::size_t undoable() const { return history.size(); }
  // Takes back the last change still in the history and saves; the lists (and their
  // capacities, while no reread came between) are as they were before it. The change's ion
  // is found again by its place or, when it has moved, as the nearest equal ion. The result's
  // edit is what the undo did, in the kinds of the commands (an undone Delete is an ion
  // added at its old place). Another program's change found at the save is handled as for
  // the commands.
  // REQUIRES: undoable() > 0.
  TListResult undo();

 private:
  struct TCapacity {
    int16_t cations = 0, anions = 0;
  };
  struct TDone {
    TIonEdit edit;
    TCapacity before;  // the lists' Limits before it, which an undo gives back
    // Per list (cations, anions): no reread has changed that list since, so its capacity
    // may be given back.
    bool exact[2] = {true, true};
  };
  // A change to one list that its file does not hold yet.
  struct TPending {
    TIonEdit edit;         // for a sort, this list's order only
    bool undoing = false;  // the change is an Undo
    // How many ions equal to the added or changed ion the list held after the change, or
    // equal to the deleted one: what tells, after a reread, whether it is already made.
    int copies = 0;
    unsigned id = 0;  // the command it belongs to
    // A Sort that moved nothing: saved as any change, but nothing is lost if it is not.
    bool moved = true;
  };
  // What one round of saves found.
  struct TSaveRun {
    std::vector<TStatus> failures;       // saves that failed, not for another program
    bool other[2] = {false, false};      // a file another program changed
    bool readagain[2] = {false, false};  // a list read again
    std::vector<std::string> outcome;    // what became of our changes, in sentences
    std::optional<TIonEdit> made[2];     // the command's edit as made again, per list
    bool dropped = false;                // the command's edit was not made again
    bool lost = false;                   // a change could not be made again at all
  };

  static int sideindex(TIonSide side) { return side == TIonSide::cation ? 0 : 1; }
  TCollection& edit(TIonSide side);
  PCollection& owner(TIonSide side) { return side == TIonSide::cation ? Cations : Anions; }
  TCapacity capacity() const;
  // Makes an edit on the lists as they are; the edit's places must fit them.
  void apply(const TIonEdit& edit);
  // The place of an ion equal to `ion`: `index` when it is there, else the nearest; -1.
  int locate(TIonSide side, const Tion& ion, int index) const;
  int copiesof(TIonSide side, const Tion& ion) const;
  // The question about a symbol that is not a chemical formula, or success; Add's question
  // when `adding`, else Change's.
  TStatus symbolquestion(TIonSide side, std::string_view symbol, bool adding) const;
  // A change to be saved, in the lists of changes that their files lack.
  void pend(const TIonEdit& edit, bool undoing, unsigned id);
  // The pending change made again on a list that was read again; nullopt with a sentence
  // saying why it needs no making or cannot be made (then `lost`: it is in neither the
  // lists nor the files).
  std::optional<TIonEdit> redo(const TPending& pending, bool listchanged, std::string& why,
                               bool& lost);
  // Saves every list with changes its file lacks, rereading after a refusal (three tries).
  TSaveRun flush(unsigned id);
  // After a list was read again: the history keeps what still applies to it.
  void prunehistory(TIonSide side, bool listchanged);
  // The one save after every change, with the reread when another program got there first.
  // An undo's edit is not kept in the history.
  TListResult saved(TIonEdit edit, TCapacity before, bool undoing = false);
  // The result of a round of saves: the warning to show.
  TStatus told(const TSaveRun& run) const;

  TIonFiles Files;
  TFileSystem& Filesystem;
  TNameLanguage Language = englishlists;
  std::string LanguageProblem;  // why kelvora.lng gave US English against its will; "" when not
  TIonFiles::Report report;
  PCollection Cations;
  PCollection Anions;
  std::deque<TDone> history;         // the last change at the back
  std::vector<TPending> unsaved[2];  // cations, anions: in the order they were made
  unsigned serial = 0;               // numbers the commands, for their pending changes
};

// Sorts a list by name (character codes as unsigned bytes; a name that begins another sorts
// first); ions with equal names keep their order. Gives, for each place, the place its ion
// held before.
// REQUIRES: the list holds only Tion items.
std::vector<int> sortions(TCollection& list);
