/*
 * Keeps the cation and anion lists in memory and in their two files. An add, change, remove or
 * sort alters the list at once, describes itself in a TIonEdit and passes that to saved(), which
 * writes both files and adds the edit to the undo history. If another program has changed a file,
 * saved() reads both lists again and tries to make the edit on them. Undo takes the newest history
 * entry, applies its reverse and goes through saved() as well. Positions are counted from 0 inside
 * and from 1 in what the user types and reads.
 */
#include "ions/ionlists.h"

#include <algorithm>
#include <numeric>

#include "data/codepage.h"
#include "data/number.h"
#include "data/text.h"

namespace {
constexpr std::string_view emptyentry = "You must put an entry in the name and symbol box!!";
constexpr std::string_view badcharge =
    "You must put an reasonable oxidation state in the charge box!!";
constexpr std::string_view negativecharge = "Do not use negative numbers!!";
constexpr std::string_view badnumber =
    "You must put an number that exists!! Use the value to the left of the ion you want to "
    "change";
constexpr std::string_view outofrange =
    "Make sure your values are within the range of cations and anions listed!!";
// The dialogs' edits hold at most 20 characters, so no dialog ever meets this one.
constexpr std::string_view toolong = "A name or symbol may have at most 20 characters!!";

constexpr std::string_view namecharacters =
    "A name holds only letters, digits, blanks, parentheses, hyphens (-) and apostrophes (').";
constexpr std::string_view symbolcharacters =
    "A symbol holds only the letters A to Z and a to z, digits, parentheses and square "
    "brackets.";

std::string_view kindname(TIonSide side) {
  return side == TIonSide::cation ? "cation" : "anion";
}

// Unsigned byte codes, so that letters with accents (codes above 127) sort after z.
bool namebefore(const Tion& a, const Tion& b) {
  return std::lexicographical_compare(
      a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
      [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
}

// Compares exactly, case included. It finds duplicates in add and tells redo whether a place still
// holds the ion that the user meant.
bool sameion(const Tion& a, const Tion& b) {
  return a.name == b.name && a.symbol == b.symbol && a.charge == b.charge;
}

std::string described(const Tion& ion) {
  return ion.name + " (" + ion.symbol + ")";
}

std::string numbered(TIonSide side, int index) {
  return "number " + std::to_string(index + 1) + " of the " + std::string(kindname(side)) + " list";
}

// For each place, the place its item held before: the order that puts `order`'s back.
std::vector<int> inverse(const std::vector<int>& order) {
  std::vector<int> back(order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    back[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
  return back;
}

// Place i receives the item that was at order[i]. The order must name each old place exactly once,
// since an item is moved out of its place and cannot be taken twice.
void reorder(TCollection& list, const std::vector<int>& order) {
  std::vector<PObject> moved;
  moved.reserve(order.size());
  for (int from : order) moved.push_back(std::move(list.items[static_cast<std::size_t>(from)]));
  list.items = std::move(moved);
}

// The edit that takes `done` back.
TIonEdit reversed(const TIonEdit& done) {
  TIonEdit back;
  back.side = done.side;
  back.index = done.index;
  switch (done.kind) {
    case TIonEdit::TKind::none:
      break;
    case TIonEdit::TKind::added:
      back.kind = TIonEdit::TKind::deleted;
      back.before = done.after;
      break;
    case TIonEdit::TKind::deleted:
      back.kind = TIonEdit::TKind::added;
      back.after = done.before;
      break;
    case TIonEdit::TKind::changed:
      back.kind = TIonEdit::TKind::changed;
      back.before = done.after;
      back.after = done.before;
      break;
    case TIonEdit::TKind::sorted:
      back.kind = TIonEdit::TKind::sorted;
      back.cationorder = inverse(done.cationorder);
      back.anionorder = inverse(done.anionorder);
      break;
  }
  return back;
}

// "The cation list file F was changed ...", naming each file another program changed.
std::string changedby(const std::vector<std::filesystem::path>& files, TIonSide first) {
  if (files.size() == 1)
    return "The " + std::string(kindname(first)) + " list file " + pathtext(files[0]) +
           " was changed by another program after this program read it.";
  return "The ion list files " + pathtext(files[0]) + " and " + pathtext(files[1]) +
         " were changed by another program after this program read them.";
}

std::string savefailure(const std::vector<TStatus>& failures) {
  std::string text = "The ion lists could not be saved.\n";
  for (const TStatus& failure : failures) text += "\n" + sentence(failure.message()) + ".";
  text +=
      "\n\nThe change stays in the lists on the screen, and the next change to a list tries "
      "to save both files again.";
  return text;
}

// Returns empty text for a clean load, which loadproblems() takes as nothing to report.
std::string loadproblem(const TLoadReport& report, const std::filesystem::path& file,
                        const TCollection& list, std::string_view kind) {
  switch (report.state) {
    case TFileState::clean:
      return {};
    case TFileState::missing:
      return "The " + std::string(kind) + " list file " + pathtext(file) +
             " was not found. The program starts with an empty " + std::string(kind) +
             " list; the file is made when a list is next changed.";
    case TFileState::damaged:
      break;
  }
  std::string text = sentence(report.status.message());
  if (!text.empty() && text.back() != '.') text += '.';
  // The folder and special cases return early, because the closing sentence speaks of ions that
  // were read and of a backup copy.
  if (report.folder)
    return text + " The program starts with an empty " + std::string(kind) +
           " list, which cannot be saved until that folder is renamed or moved.";
  if (report.special)
    return text + " The program starts with an empty " + std::string(kind) +
           " list, which cannot be saved until that file is renamed or moved.";
  return text + " The program starts with the " + std::to_string(list.Count()) + " " +
         std::string(kind) + (list.Count() == 1 ? "" : "s") +
         " it could read. The file as it was is kept as " + pathtext(TIonFiles::backupname(file)) +
         " before the list is saved again.";
}
}  // namespace

std::vector<int> sortions(TCollection& list) {
  // A stable sort by "less" gives the order of an exchange sort that swaps neighbours only
  // when the first is greater: equal names keep their order.
  std::vector<int> order(list.items.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts positions and leaves the items where they are, so the comparison can look them up by
  // their old place throughout. Only the reorder below moves them.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return namebefore(*list.at<Tion>(a), *list.at<Tion>(b)); });
  reorder(list, order);
  // The order is returned so that an undo can invert it.
  return order;
}

TIonLists::TIonLists(std::filesystem::path folder, TFileSystem& files)
    : Files(std::move(folder), files) {
  load();
}

void TIonLists::load() {
  // Recorded edits hold positions and orders of the lists being replaced, so none of them could be
  // undone correctly on the new ones.
  history.clear();
  PCollection cations, anions;
  report = Files.loadions(cations, anions);
  // In place, so that a reader holding the owners follows.
  Cations = std::move(cations);
  Anions = std::move(anions);
}

// Joins the problems of both files, with a blank line between them when both have one. It
// describes the latest load, as each load() replaces the report.
TStatus TIonLists::loadproblems() const {
  std::string text = loadproblem(report.cations, Files.cationpath(), *Cations, "cation");
  std::string anion = loadproblem(report.anions, Files.anionpath(), *Anions, "anion");
  if (!anion.empty()) text += (text.empty() ? "" : "\n\n") + anion;
  if (text.empty()) return TStatus::success();
  return TStatus::failure(text);
}

const TCollection& TIonLists::list(TIonSide side) const {
  return side == TIonSide::cation ? *Cations : *Anions;
}

TCollection& TIonLists::edit(TIonSide side) {
  return side == TIonSide::cation ? *Cations : *Anions;
}

const Tion& TIonLists::ion(TIonSide side, int index) const {
  return *list(side).at<Tion>(index);
}

// Reports one fault at a time: empty fields first, then length, characters and charge. Callers
// dereference readnumber(entry.charge) after a success, so a charge that cannot be read must come
// back from checkion as a fault.
TStatus TIonLists::checkentry(const TIonEntry& entry) {
  const TIonCheck check = checkion(entry.name, entry.symbol, readnumber(entry.charge));
  if (check.name == TTextFault::empty || check.symbol == TTextFault::empty)
    return TStatus::failure(std::string(emptyentry));
  if (check.name == TTextFault::toolong || check.symbol == TTextFault::toolong)
    return TStatus::failure(std::string(toolong));
  if (std::optional<char> bad = badnamechar(entry.name))
    return TStatus::failure("The name may not hold " + charactername(*bad) + ". " +
                            std::string(namecharacters));
  if (std::optional<char> bad = badsymbolchar(entry.symbol))
    return TStatus::failure("The symbol may not hold " + charactername(*bad) + ". " +
                            std::string(symbolcharacters));
  switch (check.charge) {
    case TChargeFault::none:
      return TStatus::success();
    case TChargeFault::unreasonable:
      return TStatus::failure(std::string(badcharge));
    case TChargeFault::belowone:
      break;
  }
  return TStatus::failure(std::string(negativecharge));
}

TStatus TIonLists::roomfor(TIonSide side) const {
  if (list(side).Count() < MaxCollectionSize) return TStatus::success();
  return TStatus::failure("The " + std::string(kindname(side)) + " list is full: it holds " +
                          std::to_string(MaxCollectionSize) +
                          " ions, the most a list can hold. Delete an ion before you add another.");
}

// Turns the number shown beside an ion into a position: "3" gives index 2. On failure index keeps
// its old value, and with an empty list every number fails.
TStatus TIonLists::pick(TIonSide side, std::string_view number, int& index) const {
  std::optional<int16_t> value = readnumber(number);
  if (!value || *value < 1 || *value > list(side).Count())
    return TStatus::failure(std::string(badnumber));
  index = *value - 1;
  return TStatus::success();
}

// The limits stay counted from 1, unlike the index from pick(). Both numbers are checked before
// either output is written, so a failure changes neither.
TStatus TIonLists::readlimits(std::string_view cationtext, std::string_view aniontext,
                              int16_t& cationhigh, int16_t& anionhigh) const {
  std::optional<int16_t> value1 = readnumber(cationtext);
  std::optional<int16_t> value2 = readnumber(aniontext);
  if (!value1 || !value2 || *value1 < 1 || *value2 < 1 || *value1 > Cations->Count() ||
      *value2 > Anions->Count())
    return TStatus::failure(std::string(outofrange));
  cationhigh = *value1;
  anionhigh = *value2;
  return TStatus::success();
}

// Checks for room, then the entry, then duplicates, all before the list is touched. With again
// set, the duplicate question is skipped, which is how a caller adds the ion after the user
// agrees.
TListResult TIonLists::add(TIonSide side, const TIonEntry& entry, bool again) {
  if (TStatus room = roomfor(side); !room) return {{}, room};
  if (TStatus fit = checkentry(entry); !fit) return {{}, fit};
  Tion ion(entry.name, entry.symbol, *readnumber(entry.charge));
  TCollection& target = edit(side);
  if (!again) {
    for (int i = 0; i < target.Count(); ++i) {
      if (!sameion(*target.at<Tion>(i), ion)) continue;
      TListResult asked{{},
                        TStatus::failure(described(ion) + " is already number " +
                                         std::to_string(i + 1) + ". Add it again?")};
      // Holds the position from 0, while the message names the same ion by i + 1.
      asked.duplicate = i;
      return asked;
    }
  }
  // Read before the Insert, so that an undo can put back the limits as they were.
  const TCapacity before = capacity();
  if (!target.Insert(std::make_unique<Tion>(ion))) return {{}, roomfor(side)};
  TIonEdit done;
  done.kind = TIonEdit::TKind::added;
  done.side = side;
  done.index = target.Count() - 1;
  done.after = ion;
  return saved(std::move(done), before);
}

TListResult TIonLists::change(TIonSide side, int index, const TIonEntry& entry) {
  if (TStatus fit = checkentry(entry); !fit) return {{}, fit};
  const TCapacity before = capacity();
  Tion& ion = *edit(side).at<Tion>(index);
  TIonEdit done;
  done.kind = TIonEdit::TKind::changed;
  done.side = side;
  done.index = index;
  // A copy, taken before the assignments below, because ion refers to the item in the list itself.
  done.before = ion;
  ion.name = entry.name;
  ion.symbol = entry.symbol;
  ion.charge = *readnumber(entry.charge);
  done.after = ion;
  return saved(std::move(done), before);
}

TListResult TIonLists::remove(TIonSide side, int index) {
  const TCapacity before = capacity();
  TIonEdit done;
  done.kind = TIonEdit::TKind::deleted;
  done.side = side;
  done.index = index;
  // The ion is copied before AtFree takes it out of the list; undo and redo need its name, symbol
  // and charge.
  done.before = ion(side, index);
  edit(side).AtFree(index);
  return saved(std::move(done), before);
}

// Both lists are sorted as a single edit, so one undo restores the two together.
TListResult TIonLists::sort() {
  const TCapacity before = capacity();
  TIonEdit done;
  done.kind = TIonEdit::TKind::sorted;
  done.cationorder = sortions(*Cations);
  done.anionorder = sortions(*Anions);
  return saved(std::move(done), before);
}

// The history must not be empty, as its last entry is taken without a check. The entry is removed
// before saving and the reverse is not recorded, so an undo cannot itself be undone.
TListResult TIonLists::undo() {
  TDone last = std::move(history.back());
  history.pop_back();
  TIonEdit back = reversed(last.edit);
  const TCapacity before = capacity();
  apply(back);
  // Set after apply, so that an Insert made there cannot leave a different limit behind.
  Cations->Limit = last.before.cations;
  Anions->Limit = last.before.anions;
  return saved(std::move(back), before, true);
}

TIonLists::TCapacity TIonLists::capacity() const {
  return {Cations->Limit, Anions->Limit};
}

// Carries out an edit without recording or saving it. Its positions and orders must fit the lists
// as they are now.
void TIonLists::apply(const TIonEdit& done) {
  switch (done.kind) {
    case TIonEdit::TKind::none:
      break;
    case TIonEdit::TKind::added: {
      // Back at its place: appended (the list has room, as it held the ion before), then
      // moved there.
      TCollection& list = edit(done.side);
      if (!list.Insert(std::make_unique<Tion>(*done.after))) break;
      // Moves the last item to its index and shifts the rest up by one. With index 1, A C D B
      // becomes A B C D.
      std::rotate(list.items.begin() + done.index, list.items.end() - 1, list.items.end());
      break;
    }
    case TIonEdit::TKind::deleted:
      edit(done.side).AtFree(done.index);
      break;
    case TIonEdit::TKind::changed:
      *edit(done.side).at<Tion>(done.index) = *done.after;
      break;
    case TIonEdit::TKind::sorted:
      reorder(*Cations, done.cationorder);
      reorder(*Anions, done.anionorder);
      break;
  }
}

// Makes the user's edit again on lists just read from the files. It returns the edit as it was
// really made, which may differ in position or order, or an empty edit if it could not be made;
// why receives the words for the user.
TIonEdit TIonLists::redo(const TIonEdit& done, std::string& why) {
  TIonEdit again = done;
  switch (done.kind) {
    case TIonEdit::TKind::none:
      return again;
    case TIonEdit::TKind::added: {
      TCollection& list = edit(done.side);
      if (!list.Insert(std::make_unique<Tion>(*done.after))) {
        why = "Your new ion, " + described(*done.after) + ", was not added: the " +
              std::string(kindname(done.side)) + " list is full.";
        return {};
      }
      // The other program may have changed the number of ions, so the old index no longer counts.
      again.index = list.Count() - 1;
      why = "Your new ion, " + described(*done.after) + ", was added to what was read, as " +
            numbered(done.side, again.index) + ".";
      return again;
    }
    case TIonEdit::TKind::changed:
    case TIonEdit::TKind::deleted:
      break;
    case TIonEdit::TKind::sorted:
      // The recorded orders belong to the old lists, so both lists are sorted afresh and the new
      // orders kept for undo.
      again.cationorder = sortions(*Cations);
      again.anionorder = sortions(*Anions);
      why = "The lists as read were sorted again.";
      return again;
  }
  const TCollection& list = this->list(done.side);
  // The count is tested first, so that at() is never asked for a place past the end. An ion that
  // has moved elsewhere is not searched for: the edit is then dropped rather than made on the
  // wrong ion.
  if (done.index >= list.Count() || !sameion(*list.at<Tion>(done.index), *done.before)) {
    why = "Your change was not made, as " + numbered(done.side, done.index) + " is no longer " +
          described(*done.before) + ": look at the lists and make it again if it is still wanted.";
    return {};
  }
  apply(done);
  why = "Your change of " + numbered(done.side, done.index) + ", " + described(*done.before) +
        ", was made again to what was read.";
  return again;
}

// Expects the edit to be in the lists already. Both done and before are copies, because a reload
// replaces them with the edit as made again and the limits as read.
TListResult TIonLists::saved(TIonEdit done, TCapacity before, bool undoing) {
  bool othercations = false, otheranions = false;  // changed by another program
  std::string outcome;
  std::vector<TStatus> failures;
  // Refers to failures by reference, so each call looks at the latest attempt. A file counts as
  // refused only if a failure has the code echanged and names its path.
  auto refused = [&](const std::filesystem::path& file) {
    return std::any_of(failures.begin(), failures.end(), [&](const TStatus& f) {
      return f.code() == echanged && f.message().find(pathtext(file)) != std::string::npos;
    });
  };
  // A third refusal in a row is reported as a failed save: the other program is still
  // writing, and the change stays on the screen.
  for (int attempt = 0;; ++attempt) {
    failures = Files.saveions(*Cations, *Anions);
    const bool cations = refused(Files.cationpath()), anions = refused(Files.anionpath());
    // Success ends the loop, and so does a failure of another kind, which is not tried again.
    // Refusals at attempts 0 and 1 lead to a reload; attempt 2 is the last.
    if ((!cations && !anions) || attempt == 2) break;
    // Collected over all attempts, so the message names both files even if they were refused in
    // different rounds.
    othercations |= cations;
    otheranions |= anions;
    load();
    // Taken between the reload and the redo, so that undoing the repeated edit returns to the
    // limits that were read.
    before = capacity();
    if (undoing) {
      done = {};
      outcome =
          "The Undo was not made, as the lists are no longer the ones it would undo; the "
          "changes before it can no longer be undone.";
    } else {
      done = redo(done, outcome);
    }
    if (done.kind == TIonEdit::TKind::none) {
      failures.clear();  // nothing made again: the files hold what was read
      break;
    }
  }
  // An edit is recorded even when the save failed, because it stays in the lists and can still be
  // undone. At undolimit entries the oldest makes way.
  if (!undoing && done.kind != TIonEdit::TKind::none) {
    if (history.size() == undolimit) history.pop_front();
    history.push_back({done, before});
  }
  TListResult result{std::move(done), TStatus::success()};
  if (!othercations && !otheranions) {
    if (!failures.empty()) result.status = TStatus::failure(savefailure(failures));
    return result;
  }
  // From here the lists are no longer those the caller knew. The status is a failure even if the
  // repeated edit was saved, since it carries the text that tells the user what happened.
  result.reread = true;
  std::vector<std::filesystem::path> files;
  if (othercations) files.push_back(Files.cationpath());
  if (otheranions) files.push_back(Files.anionpath());
  // Cations are pushed first, so the side given here matches files[0].
  std::string text = changedby(files, othercations ? TIonSide::cation : TIonSide::anion) +
                     " The lists were read again from the files. " + outcome;
  if (TStatus problems = loadproblems(); !problems) text += "\n\n" + problems.message();
  // Failures remain here if the last attempt also failed, so the text then says both that the
  // lists were read again and that they were not saved.
  if (!failures.empty()) text += "\n\n" + savefailure(failures);
  result.status = TStatus::failure(text);
  return result;
}
