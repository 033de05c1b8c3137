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

#include "data/collection.h"
#include "data/filesystem.h"
#include "data/ion.h"
#include "data/ionfiles.h"
#include "data/status.h"

enum class TIonSide { cation, anion };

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

struct TListResult {
  TIonEdit edit;  // kind none: the lists are as they were, unless reread
  // With no change: why the command was refused. After a change: the save of both files
  // (the change stays in the lists when it failed). After a reread: what another program
  // did, what became of the change, and the save.
  TStatus status;
  // Add: the place (from 0) of the ion already in the list that equals the new one; nothing
  // was added, and the status holds the question to ask. -1 otherwise.
  int duplicate = -1;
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
  // loadproblems(). The undo history is forgotten: its places named the ions of the lists
  // as they were.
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

  // The commands. Each one that changes a list saves both files before it returns.
  //
  // When a save is refused because another program (another window on the folder,
  // kelvora-tool) changed a list file since it was read or last written, the lists are read
  // again and the change is made again to what was read, then saved: an Add adds its ion
  // again, a Sort sorts again, a Change or Delete is made only while the ion at its place is
  // still the one it was made on. The result says so (reread, and the status to show).
  //
  // Add refuses an ion whose name, symbol and charge equal an ion of the list, unless
  // `again`: see TListResult::duplicate.
  TListResult add(TIonSide side, const TIonEntry& entry, bool again = false);
  TListResult change(TIonSide side, int index, const TIonEntry& entry);
  TListResult remove(TIonSide side, int index);  // `delete` is a C++ keyword
  TListResult sort();

  // The changes of this run that can still be taken back, the last first: at most
  // undolimit, none before the last load.
  static constexpr std::size_t undolimit = 100;
  std::size_t undoable() const { return history.size(); }
  // Takes back the last change still in the history and saves both files; the lists (and
  // their capacities) are as they were before it. The result's edit is what the undo did, in
  // the kinds of the commands (an undone Delete is an ion added at its old place). Another
  // program's change found at the save is not undone over: the lists are read again, and
  // the result says that the Undo was not made.
  // REQUIRES: undoable() > 0.
  TListResult undo();

 private:
  struct TCapacity {
    int16_t cations = 0, anions = 0;
  };
  struct TDone {
    TIonEdit edit;
    TCapacity before;  // the lists' Limits before it, which an undo gives back
  };

  TCollection& edit(TIonSide side);
  TCapacity capacity() const;
  // Makes an edit on the lists as they are; the edit's places must fit them.
  void apply(const TIonEdit& edit);
  // The edit made again on lists that were read again, or kind none with `why` saying
  // why it could not be.
  TIonEdit redo(const TIonEdit& edit, std::string& why);
  // The one save after every change, with the reread when another program got there first.
  // An undo's edit is not kept in the history.
  TListResult saved(TIonEdit edit, TCapacity before, bool undoing = false);

  TIonFiles Files;
  TIonFiles::Report report;
  PCollection Cations;
  PCollection Anions;
  std::deque<TDone> history;  // the last change at the back
};

// Sorts a list by name (character codes as unsigned bytes; a name that begins another sorts
// first); ions with equal names keep their order. Gives, for each place, the place its ion
// held before.
// REQUIRES: the list holds only Tion items.
std::vector<int> sortions(TCollection& list);
