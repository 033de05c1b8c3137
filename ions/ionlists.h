#pragma once
// The two ion lists of a classroom: the cations and the anions, their files, the one rule of
// what a list takes, and the commands that change them. Every command gives back what it
// did (enough to undo it) or why it did nothing, and the warning to show; nothing here
// shows anything.

#include <cstdint>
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
  TIonEdit edit;  // kind none: the lists are as they were
  // With no change: why the command was refused. After a change: the save of both files
  // (the change stays in the lists when it failed).
  TStatus status;
  bool changed() const { return edit.kind != TIonEdit::TKind::none; }
};

class TIonLists {
 public:
  // Reads both list files from `folder` (see load()).
  TIonLists(std::filesystem::path folder, TFileSystem& files);

  // Reads both files again, replacing the lists in place (cationlist() and anionlist() keep
  // naming them). A missing or damaged file gives an empty or partial list; see
  // loadproblems().
  void load();
  const TIonFiles::Report& loadreport() const { return report; }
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
  TListResult add(TIonSide side, const TIonEntry& entry);
  TListResult change(TIonSide side, int index, const TIonEntry& entry);
  TListResult remove(TIonSide side, int index);  // `delete` is a C++ keyword
  TListResult sort();

 private:
  TCollection& edit(TIonSide side);
  // The one save after every change.
  TListResult saved(TIonEdit edit);

  TIonFiles Files;
  TIonFiles::Report report;
  PCollection Cations;
  PCollection Anions;
};

// Sorts a list by name (character codes as unsigned bytes; a name that begins another sorts
// first); ions with equal names keep their order. Gives, for each place, the place its ion
// held before.
// REQUIRES: the list holds only Tion items.
std::vector<int> sortions(TCollection& list);
