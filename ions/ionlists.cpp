/*
 * Keeps the cation and anion lists in step with their two files through add, change, delete, sort
 * and undo. A command checks its input, or returns a question for the caller to answer, edits the
 * list, and hands a record of the edit to saved. There pend queues the record, flush writes the
 * files and told words the outcome. When a save is refused because another program changed the
 * file, flush reads the list again and redo makes the queued edits on it once more. An edit that
 * bypasses saved reaches neither the queue nor the undo history.
 */
#include "ions/ionlists.h"

#include <algorithm>
#include <numeric>

#include "chem/compounds.h"
#include "chem/elements.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/listlanguage.h"
#include "data/number.h"
#include "data/text.h"

namespace {
// A sentence that names the list is written once for each list, so that each reads whole.
std::string byside(TIonSide side, std::string cation, std::string anion) {
  // Both sentences arrive already translated and filled; the one for the other side is simply
  // dropped.
  return side == TIonSide::cation ? std::move(cation) : std::move(anion);
}

// Unsigned byte codes, so that letters with accents (codes above 127) sort after z.
bool namebefore(const Tion& a, const Tion& b) {
  // Letter case counts: "Zinc" sorts before "ammonium", as Z is code 90 and a is 97.
  return std::lexicographical_compare(
      a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
      [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
}

// Exact equality, by which undo and redo recognise an ion. Unlike samename it minds letter case
// and blanks, so "Sodium" and "sodium" are two different ions here.
bool sameion(const Tion& a, const Tion& b) {
  return a.name == b.name && a.symbol == b.symbol && a.charge == b.charge;
}

// Names that differ only in letter case or blanks ("sodium", "Sodium", "hydrogen carbonate",
// "Hydrogencarbonate") name the same ion.
bool samename(std::string_view a, std::string_view b) {
  // The blanks go after folding, from the copies, so the names in the list keep their spelling.
  std::string x = foldname(a), y = foldname(b);
  std::erase(x, ' ');
  std::erase(y, ' ');
  return x == y;
}

// Only the letters A to Z are lowered, without regard to locale, so "CL" matches "Cl". Symbols of
// different length do not match, since std::equal is given both ends.
bool samesymbolanycase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char p, char q) { return lower(p) == lower(q); });
}

// What an Undo that meets the lists as another program left them says.
std::string undonotmade() {
  return ansitext(
      ktr("ions", "The Undo was not made, as the lists are no longer the ones it would undo."));
}
std::string undoalready() {
  return ansitext(ktr("ions", "What the Undo would do is already so in the lists as read."));
}
std::string undoremade() {
  return ansitext(ktr("ions", "The Undo was made again to what was read."));
}

// Lists count from 0 inside and from 1 on the screen: index 0 reads "1". The function pick goes
// the other way.
std::string number(int index) {
  return std::to_string(index + 1);
}

// For each place, the place its item held before: the order that puts `order`'s back.
std::vector<int> inverse(const std::vector<int>& order) {
  // With order {2, 0, 1} the items A B C became C A B. The loop fills back as {1, 2, 0}, and
  // reordering C A B by that gives A B C again. The order must name each place once.
  std::vector<int> back(order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    back[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
  return back;
}

// Place i receives the item that stood at order[i]. The order must be a permutation of the whole
// list: a place left out would lose its ion, and one named twice would leave an empty pointer, as
// the first move takes the item away.
void reorder(TCollection& list, const std::vector<int>& order) {
  std::vector<PObject> moved;
  moved.reserve(order.size());
  for (int from : order) moved.push_back(std::move(list.items[static_cast<std::size_t>(from)]));
  list.items = std::move(moved);
}

// The edit that takes `done` back.
TIonEdit reversed(const TIonEdit& done) {
  // Before and after trade roles: apply takes the ion to put in from `after`, while undo and redo
  // search the list for `before`. Taking back an Add at place 4 is thus a Delete at place 4 whose
  // `before` is the ion that was added.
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
  // The side matters only when one file changed; otherwise `files` must hold both paths, the
  // cation file first.
  if (files.size() == 1)
    return fill(byside(first,
                       ansitext(ktr("ions",
                                    "The cation list file %1 was changed by another program after "
                                    "this program read it.")),
                       ansitext(ktr("ions",
                                    "The anion list file %1 was changed by another program after "
                                    "this program read it."))),
                {pathtext(files[0])});
  return fill(ansitext(ktr("ions",
                           "The ion list files %1 and %2 were changed by another program after "
                           "this program read them.")),
              {pathtext(files[0]), pathtext(files[1])});
}

// Puts each failure on a line of its own, between the headline and the promise of another try.
// That promise rests on the queue: flush keeps a failed change in `unsaved`.
std::string savefailure(const std::vector<TStatus>& failures) {
  std::string text = ansitext(ktr("ions", "The ion lists could not be saved.")) + "\n";
  for (const TStatus& failure : failures) text += "\n" + sentence(failure.message()) + ".";
  text +=
      "\n\n" + ansitext(ktr("ions",
                            "The change stays in the lists on the screen, and the next change to a "
                            "list, or quitting the program, tries to save it again."));
  return text;
}

// Compares ions place by place, and the capacity as well: two lists with equal ions but a
// different Limit count as different. Delta is not compared.
bool samelist(const TCollection& a, const TCollection& b) {
  if (a.Count() != b.Count() || a.Limit != b.Limit) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (!sameion(*a.at<Tion>(i), *b.at<Tion>(i))) return false;
  return true;
}

// A deep copy with its own ions, so it outlives the list it was taken from. flush needs that, as
// it replaces the list and then compares the two.
PCollection copyof(const TCollection& list) {
  auto out = std::make_unique<TCollection>(list.Limit, list.Delta);
  for (int i = 0; i < list.Count(); ++i)
    out->items.push_back(std::make_unique<Tion>(*list.at<Tion>(i)));
  return out;
}

// Words what reading one file came to; an empty text means there is nothing to tell. The count of
// ions is taken from `list`, so the list must be the one this report belongs to.
std::string loadproblem(const TLoadReport& report, const std::filesystem::path& file,
                        const TCollection& list, TIonSide side) {
  switch (report.state) {
    case TFileState::clean:
      return {};
    case TFileState::missing:
      return fill(byside(side,
                         ansitext(ktr("ions",
                                      "The cation list file %1 was not found. The program starts "
                                      "with an empty cation list; the file is made when a list is "
                                      "next changed.")),
                         ansitext(ktr("ions",
                                      "The anion list file %1 was not found. The program starts "
                                      "with an empty anion list; the file is made when a list is "
                                      "next changed."))),
                  {pathtext(file)});
    case TFileState::damaged:
      break;
  }
  std::string text = sentence(report.status.message());
  if (!text.empty() && text.back() != '.') text += '.';
  // The folder and special cases return before the sentence about kept ions: they start with an
  // empty list and promise no backup copy, because the list cannot be saved in that place.
  if (report.folder)
    return text + " " +
           byside(side,
                  ansitext(ktr("ions",
                               "The program starts with an empty cation list, which cannot be "
                               "saved until that folder is renamed or moved.")),
                  ansitext(ktr("ions",
                               "The program starts with an empty anion list, which cannot be "
                               "saved until that folder is renamed or moved.")));
  if (report.special)
    return text + " " +
           byside(side,
                  ansitext(ktr("ions",
                               "The program starts with an empty cation list, which cannot be "
                               "saved until that file is renamed or moved.")),
                  ansitext(ktr("ions",
                               "The program starts with an empty anion list, which cannot be "
                               "saved until that file is renamed or moved.")));
  // The English text says "1 cation" and "2 cations": each is its own source, and each
  // translation has the plural forms of its language.
  const int n = list.Count();
  const std::string kept =
      side == TIonSide::cation
          ? (n == 1 ? ansitext(ktr("ions", "The program starts with the %n cation it could read.",
                                   nullptr, n))
                    : ansitext(ktr("ions", "The program starts with the %n cations it could read.",
                                   nullptr, n)))
          : (n == 1 ? ansitext(ktr("ions", "The program starts with the %n anion it could read.",
                                   nullptr, n))
                    : ansitext(ktr("ions", "The program starts with the %n anions it could read.",
                                   nullptr, n)));
  return text + " " + kept + " " +
         fill(ansitext(
                  ktr("ions", "The file as it was is kept as %1 before the list is saved again.")),
              {pathtext(TIonFiles::backupname(file))});
}
}  // namespace

// Returns the order it applied, which the caller must keep for an undo: place i now holds the ion
// from place order[i]. Names "b", "a", "c" give {1, 0, 2}.
std::vector<int> sortions(TCollection& list) {
  // A stable sort by "less" gives the order of an exchange sort that swaps neighbours only
  // when the first is greater: equal names keep their order.
  std::vector<int> order(list.items.size());
  // Places are sorted, not ions. The comparison looks ions up by their old place, so the list must
  // stay as it is until the sort is done; reorder then moves them in one go.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return namebefore(*list.at<Tion>(a), *list.at<Tion>(b)); });
  reorder(list, order);
  return order;
}

// A file that is missing or damaged does not stop construction. What went wrong stays in `report`
// and LanguageProblem until loadproblems is asked.
TIonLists::TIonLists(std::filesystem::path folder, TFileSystem& files)
    : Files(std::move(folder), files), Filesystem(files) {
  load();
}

// Starts over from the files. History and queue are emptied first, as their places and orders
// belong to the lists about to be replaced; changes not yet saved are given up with them.
void TIonLists::load() {
  history.clear();
  unsaved[0].clear();
  unsaved[1].clear();
  PCollection cations, anions;
  report = Files.loadions(cations, anions);
  const std::filesystem::path folder = Files.cationpath().parent_path();
  // Stays 0 when the language file gives no fault. A nonzero value wins over an unknown language
  // below, so only one of the two problems is reported.
  int error = 0;
  const std::string code = readlistlanguage(folder, Filesystem, &error);
  Language = namelanguage(code);
  const std::string file = pathtext(folder / listlanguagefile);
  LanguageProblem =
      error ? fill(ansitext(ktr("ions", "The language file %1 cannot be read (%2): the compound "
                                        "names follow US English.")),
                   {file, faulttext(error)})
      : !namedlanguage(code)
          ? fill(ansitext(ktr("ions", "The language file %1 names %2, a language the program has "
                                      "no compound names for: they follow US English.")),
                 {file, systemtext(code)})
          : std::string();
  // In place, so that a reader holding the owners follows.
  Cations = std::move(cations);
  // Only the lists behind the owners change here, so a TCollection reference taken before this
  // point no longer names the current list.
  Anions = std::move(anions);
}

// Joins up to three paragraphs, cations, anions and language, with a blank line between them.
// Success means there is nothing to tell. told calls this again after a reread, when flush has
// renewed the report of the list it read.
TStatus TIonLists::loadproblems() const {
  std::string text = loadproblem(report.cations, Files.cationpath(), *Cations, TIonSide::cation);
  std::string anion = loadproblem(report.anions, Files.anionpath(), *Anions, TIonSide::anion);
  if (!anion.empty()) text += (text.empty() ? "" : "\n\n") + anion;
  if (!LanguageProblem.empty()) text += (text.empty() ? "" : "\n\n") + LanguageProblem;
  if (text.empty()) return TStatus::success();
  return TStatus::failure(text);
}

// The reference names the current list only until the next load or reread. Since a save can cause
// a reread, ask again after any command.
const TCollection& TIonLists::list(TIonSide side) const {
  return side == TIonSide::cation ? *Cations : *Anions;
}

// The same list, open to change. Callers must take the capacity before they edit and finish with
// saved, or the edit is neither queued nor undoable.
TCollection& TIonLists::edit(TIonSide side) {
  return side == TIonSide::cation ? *Cations : *Anions;
}

// The index counts from 0 and is not checked here; pick turns typed text into one that fits.
const Tion& TIonLists::ion(TIonSide side, int index) const {
  return *list(side).at<Tion>(index);
}

// Reports the first fault only, in the order empty, too long, bad character in the name, bad
// character in the symbol, charge. The commands take the charge with *readnumber after this
// succeeds, so a charge that is no number must not get through.
TStatus TIonLists::checkentry(const TIonEntry& entry) {
  const TIonCheck check = checkion(entry.name, entry.symbol, readnumber(entry.charge));
  if (check.name == TTextFault::empty || check.symbol == TTextFault::empty)
    return TStatus::failure(
        ansitext(ktr("ions", "You must put an entry in the name and symbol box!!")));
  // The dialogs' edits hold at most 20 characters, so no dialog ever meets this one.
  if (check.name == TTextFault::toolong || check.symbol == TTextFault::toolong)
    return TStatus::failure(
        ansitext(ktr("ions", "A name or symbol may have at most 20 characters!!")));
  if (std::optional<char> bad = badnamechar(entry.name))
    return TStatus::failure(
        fill(ansitext(ktr("ions",
                          "The name may not hold %1. A name holds only letters, digits, blanks, "
                          "parentheses, hyphens (-) and apostrophes (').")),
             {charactername(*bad)}));
  if (std::optional<char> bad = badsymbolchar(entry.symbol))
    return TStatus::failure(
        fill(ansitext(ktr("ions",
                          "The symbol may not hold %1. A symbol holds only the letters A to Z and "
                          "a to z, digits, parentheses and square brackets.")),
             {charactername(*bad)}));
  // The charge is judged last. The case belowone leaves the switch for the return under it, which
  // also gives the function an answer on every path.
  switch (check.charge) {
    case TChargeFault::none:
      return TStatus::success();
    case TChargeFault::unreasonable:
      return TStatus::failure(
          ansitext(ktr("ions", "You must put an reasonable oxidation state in the charge box!!")));
    case TChargeFault::belowone:
      break;
  }
  return TStatus::failure(ansitext(ktr("ions", "Do not use negative numbers!!")));
}

// Success means that one more ion fits. The bound is the most any list may hold, not the list's
// present Limit.
TStatus TIonLists::roomfor(TIonSide side) const {
  if (list(side).Count() < MaxCollectionSize) return TStatus::success();
  return TStatus::failure(
      byside(side,
             ansitext(ktr("ions",
                          "The cation list is full: it holds %n ions, the most a list can hold. "
                          "Delete an ion before you add another.",
                          nullptr, MaxCollectionSize)),
             ansitext(ktr("ions",
                          "The anion list is full: it holds %n ions, the most a list can hold. "
                          "Delete an ion before you add another.",
                          nullptr, MaxCollectionSize))));
}

// Turns a number as shown on the screen into an index: "3" gives 2. `index` is written only on
// success. An empty list refuses every number, as even 1 is above its count of 0.
TStatus TIonLists::pick(TIonSide side, std::string_view number, int& index) const {
  std::optional<int16_t> value = readnumber(number);
  if (!value || *value < 1 || *value > list(side).Count())
    return TStatus::failure(
        ansitext(ktr("ions",
                     "You must put an number that exists!! Use the value to the left "
                     "of the ion you want to change")));
  index = *value - 1;
  return TStatus::success();
}

// Both numbers must fit before either result is written, so a failure leaves both as they were.
// The results stay counted from 1, unlike pick's index. If either list is empty, no input passes.
TStatus TIonLists::readlimits(std::string_view cationtext, std::string_view aniontext,
                              int16_t& cationhigh, int16_t& anionhigh) const {
  std::optional<int16_t> value1 = readnumber(cationtext);
  std::optional<int16_t> value2 = readnumber(aniontext);
  if (!value1 || !value2 || *value1 < 1 || *value2 < 1 || *value1 > Cations->Count() ||
      *value2 > Anions->Count())
    return TStatus::failure(ansitext(
        ktr("ions", "Make sure your values are within the range of cations and anions listed!!")));
  cationhigh = *value1;
  anionhigh = *value2;
  return TStatus::success();
}

// Success means there is nothing to ask; a failure carries the question to put to the teacher.
// This does not forbid the symbol: the caller may repeat the command with yes.symbol set.
TStatus TIonLists::symbolquestion(TIonSide side, std::string_view symbol, bool adding) const {
  const TStatus formula = checkformula(symbol);
  if (formula) return formula;
  // The ion the teacher most likely meant: one of the list whose symbol differs in case.
  const TCollection& l = list(side);
  for (int i = 0; i < l.Count(); ++i) {
    const Tion& there = *l.at<Tion>(i);
    // Were "CL" refused as a formula while the list holds "Cl" for chloride, the question would
    // point to "Cl". The listed symbol must itself be a formula, so an equally faulty one, or the
    // very same text, is not offered as the better spelling.
    if (samesymbolanycase(there.symbol, symbol) && checkformula(there.symbol))
      return TStatus::failure(fill(
          adding ? ansitext(
                       ktr("ions", "%1 is not a chemical formula: %2 (%3 is %4's). Add it anyway?"))
                 : ansitext(ktr(
                       "ions", "%1 is not a chemical formula: %2 (%3 is %4's). Change it anyway?")),
          {symbol, formula.message(), there.symbol, there.name}));
  }
  return TStatus::failure(
      fill(adding ? ansitext(ktr("ions", "%1 is not a chemical formula: %2. Add it anyway?"))
                  : ansitext(ktr("ions", "%1 is not a chemical formula: %2. Change it anyway?")),
           {symbol, formula.message()}));
}

// Nothing is changed until the room, the entry and both questions are settled, so a returned
// question leaves the list alone. The caller asks and calls again with the matching answer set.
// The symbol comes first, so after a duplicate question the next call must carry both answers, or
// the first is asked again.
TListResult TIonLists::add(TIonSide side, const TIonEntry& entry, TAnswered yes) {
  if (TStatus room = roomfor(side); !room) return {{}, room};
  if (TStatus fit = checkentry(entry); !fit) return {{}, fit};
  if (!yes.symbol) {
    if (TStatus question = symbolquestion(side, entry.symbol, true); !question) {
      TListResult asked{{}, question};
      asked.badsymbol = true;
      return asked;
    }
  }
  // The charge is read a second time here; the dereference relies on checkentry having accepted
  // it.
  Tion ion(entry.name, entry.symbol, *readnumber(entry.charge));
  TCollection& target = edit(side);
  if (!yes.duplicate) {
    for (int i = 0; i < target.Count(); ++i) {
      const Tion& there = *target.at<Tion>(i);
      // All three must agree for the question: the symbol and charge exactly, the name apart from
      // case and blanks. The same name with another charge is a different ion and goes in without
      // asking.
      if (there.symbol != ion.symbol || there.charge != ion.charge ||
          !samename(there.name, ion.name))
        continue;
      TListResult asked{{},
                        TStatus::failure(fill(
                            ansitext(ktr("ions", "%1 (%2) is already number %3. Add it again?")),
                            {there.name, there.symbol, number(i)}))};
      // The index counts from 0, while the text above shows the same place counted from 1.
      asked.duplicate = i;
      return asked;
    }
  }
  // Taken before Insert, so that undo can put back the Limit from before the Add as well as the
  // ions.
  const TCapacity before = capacity();
  if (!target.Insert(std::make_unique<Tion>(ion))) return {{}, roomfor(side)};
  TIonEdit done;
  done.kind = TIonEdit::TKind::added;
  done.side = side;
  done.index = target.Count() - 1;
  done.after = ion;
  return saved(std::move(done), before);
}

// The index must already fit the list, as from pick. There is no question about duplicates here,
// only the one about the symbol.
TListResult TIonLists::change(TIonSide side, int index, const TIonEntry& entry, TAnswered yes) {
  if (TStatus fit = checkentry(entry); !fit) return {{}, fit};
  if (!yes.symbol) {
    if (TStatus question = symbolquestion(side, entry.symbol, false); !question) {
      TListResult asked{{}, question};
      asked.badsymbol = true;
      return asked;
    }
  }
  const TCapacity before = capacity();
  // A reference into the list itself, so the assignments below change the ion in place. It must
  // not be used after saved, which may replace the whole list.
  Tion& ion = *edit(side).at<Tion>(index);
  TIonEdit done;
  done.kind = TIonEdit::TKind::changed;
  done.side = side;
  done.index = index;
  // Copied before the fields are overwritten: undo puts this ion back, and redo searches a reread
  // list for it.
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
  // The ion is copied first, since AtFree takes it out of the list and the copy is then all that
  // undo has to restore it from.
  done.before = ion(side, index);
  edit(side).AtFree(index);
  return saved(std::move(done), before);
}

// Both lists are sorted as one edit, so one Undo takes back both. It goes into the history even
// when no ion moved.
TListResult TIonLists::sort() {
  const TCapacity before = capacity();
  TIonEdit done;
  done.kind = TIonEdit::TKind::sorted;
  done.cationorder = sortions(*Cations);
  done.anionorder = sortions(*Anions);
  return saved(std::move(done), before);
}

// There must be something to undo: the history is read without a check. The entry is removed
// before the search, so an Undo that cannot be made is used up and the next one takes the edit
// before it.
TListResult TIonLists::undo() {
  TDone last = std::move(history.back());
  history.pop_back();
  TIonEdit back = reversed(last.edit);
  // The ion is found again where it is now: a reread may have moved it.
  bool found = true;
  switch (back.kind) {
    case TIonEdit::TKind::none:
      found = false;
      break;
    case TIonEdit::TKind::deleted:
      back.index = locate(back.side, *back.before, back.index);
      found = back.index >= 0;
      break;
    case TIonEdit::TKind::changed:
      back.index = locate(back.side, *back.before, back.index);
      found = back.index >= 0;
      break;
    case TIonEdit::TKind::added:
      // The list may have become shorter since the Delete: an ion from place 7 goes to the end of
      // a list that now holds 4, at index 4.
      back.index = std::min(back.index, static_cast<int>(list(back.side).Count()));
      found = list(back.side).Count() < MaxCollectionSize;
      break;
    case TIonEdit::TKind::sorted:
      // An order can be applied only to lists of the length it was made for, since reorder uses
      // its entries as places without checking them.
      found = back.cationorder.size() == static_cast<std::size_t>(Cations->Count()) &&
              back.anionorder.size() == static_cast<std::size_t>(Anions->Count());
      break;
  }
  if (!found) return {{}, TStatus::failure(undonotmade())};
  const TCapacity before = capacity();
  apply(back);
  // The old Limit is put back only where the list has not been read again since the edit;
  // otherwise the capacity read from the file stands.
  if (last.exact[0]) Cations->Limit = last.before.cations;
  if (last.exact[1]) Anions->Limit = last.before.anions;
  // Marked as undoing, so saved adds nothing to the history: an Undo cannot itself be undone, and
  // repeated Undos walk further back.
  return saved(std::move(back), before, true);
}

bool TIonLists::dirty() const {
  return !unsaved[0].empty() || !unsaved[1].empty();
}

TListResult TIonLists::retrysave() {
  // The id 0 stands for no command, so flush looks for no particular edit's outcome and just works
  // through the queue.
  TSaveRun run = flush(0);
  TListResult result{{}, TStatus::success()};
  result.reread = run.other[0] || run.other[1];
  if (!dirty()) {
    // Saved, but a change could no longer be made on what another program left: say what
    // the files now hold, as the commands do.
    if (run.lost) result.status = told(run);
    return result;
  }
  // The reasons are run together with "; " into one text, without the headline that savefailure
  // would add.
  std::string why;
  for (const TStatus& failure : run.failures) why += (why.empty() ? "" : "; ") + failure.message();
  result.status =
      TStatus::failure(why.empty() ? ansitext(ktr("ions", "the ion lists were not saved")) : why);
  return result;
}

TIonLists::TCapacity TIonLists::capacity() const {
  return {Cations->Limit, Anions->Limit};
}

// Looks at the expected place first, then for the nearest equal ion, or gives -1. With copies at 1
// and 5, index 4 finds 5; index 3 is as far from both and finds 1, as a later copy must be
// strictly nearer to win.
int TIonLists::locate(TIonSide side, const Tion& ion, int index) const {
  const TCollection& l = list(side);
  if (index >= 0 && index < l.Count() && sameion(*l.at<Tion>(index), ion)) return index;
  int best = -1;
  for (int i = 0; i < l.Count(); ++i)
    if (sameion(*l.at<Tion>(i), ion) && (best < 0 || std::abs(i - index) < std::abs(best - index)))
      best = i;
  return best;
}

// Lists may hold equal ions, so finding one does not show whether an edit is already in a reread
// list. The number of copies does; pend records it and redo compares it.
int TIonLists::copiesof(TIonSide side, const Tion& ion) const {
  const TCollection& l = list(side);
  int n = 0;
  for (int i = 0; i < l.Count(); ++i) n += sameion(*l.at<Tion>(i), ion) ? 1 : 0;
  return n;
}

// Changes the lists and nothing else: saving and history are left to the caller. The index and
// orders must already fit the lists.
void TIonLists::apply(const TIonEdit& done) {
  switch (done.kind) {
    case TIonEdit::TKind::none:
      break;
    case TIonEdit::TKind::added: {
      // Back at its place: appended (the list has room, as it held the ion before), then
      // moved there.
      TCollection& list = edit(done.side);
      if (!list.Insert(std::make_unique<Tion>(*done.after))) break;
      // The appended ion moves from the end to its place and those behind it shift up by one: with
      // index 1 in a list now of 5, the ion at 4 goes to 1 and those at 1 to 3 go to 2 to 4.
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
      // An empty order leaves its list alone. pend depends on this when it splits a Sort in two
      // halves.
      if (!done.cationorder.empty()) reorder(*Cations, done.cationorder);
      if (!done.anionorder.empty()) reorder(*Anions, done.anionorder);
      break;
  }
}

// Must run after the edit is in the list, because the copies counted here are those the edit left.
// redo later takes that count as the state to reach.
void TIonLists::pend(const TIonEdit& done, bool undoing, unsigned id) {
  auto push = [&](TIonSide side, TIonEdit e, int copies) {
    unsaved[sideindex(side)].push_back({std::move(e), undoing, copies, id});
  };
  switch (done.kind) {
    case TIonEdit::TKind::none:
      break;
    case TIonEdit::TKind::added:
    case TIonEdit::TKind::changed:
      push(done.side, done, copiesof(done.side, *done.after));
      break;
    case TIonEdit::TKind::deleted:
      push(done.side, done, copiesof(done.side, *done.before));
      break;
    // A Sort covers two files, each saved and perhaps refused on its own, so it is queued as two
    // entries with the same id. Each half drops the other's order, so making one again cannot
    // disturb the other list.
    case TIonEdit::TKind::sorted: {
      TIonEdit cations = done, anions = done;
      cations.side = TIonSide::cation;
      cations.anionorder.clear();
      anions.side = TIonSide::anion;
      anions.cationorder.clear();
      auto moves = [](const std::vector<int>& order) {
        for (std::size_t i = 0; i < order.size(); ++i)
          if (order[i] != static_cast<int>(i)) return true;
        return false;
      };
      // Worked out before the halves are moved into the queue, as their orders are gone from here
      // afterwards. An order such as {0, 1, 2} moved nothing.
      const bool cationsmoved = moves(cations.cationorder), anionsmoved = moves(anions.anionorder);
      push(TIonSide::cation, std::move(cations), 0);
      unsaved[0].back().moved = cationsmoved;
      push(TIonSide::anion, std::move(anions), 0);
      unsaved[1].back().moved = anionsmoved;
      break;
    }
  }
}

// Makes one queued edit again on a list just read from its file. Returns the edit as made, with
// its new place or order, or nothing if there was nothing to make. `why` is the sentence for the
// user. `lost` is set only when the wish could not be met, not when the file already has it.
std::optional<TIonEdit> TIonLists::redo(const TPending& p, bool listchanged, std::string& why,
                                        bool& lost) {
  lost = false;
  const TIonEdit& done = p.edit;
  TIonEdit again = done;
  const TIonSide side = done.side;
  // A Delete or a change made again to the ion found `there`, which was `ion` before it.
  auto remade = [&](int there, const Tion& ion) {
    // The ion may stand elsewhere in the reread list, so the edit is moved to its new place before
    // it is applied, and is returned with that place for undo.
    again.index = there;
    apply(again);
    why = p.undoing ? undoremade()
                    : fill(byside(side,
                                  ansitext(ktr("ions",
                                               "Your change of number %1 of the cation list, %2 "
                                               "(%3), was made again to what was read.")),
                                  ansitext(ktr("ions",
                                               "Your change of number %1 of the anion list, %2 "
                                               "(%3), was made again to what was read."))),
                           {number(there), ion.name, ion.symbol});
    return again;
  };
  switch (done.kind) {
    case TIonEdit::TKind::none:
      return std::nullopt;
    case TIonEdit::TKind::added: {
      const Tion& ion = *done.after;
      // Suppose the list held one such ion and the Add made it two, so p.copies is 2. If the file
      // now holds one, the ion is added again; if it holds two, the other program has added it as
      // well and a third would be wrong.
      if (copiesof(done.side, ion) >= p.copies) {
        const int there = locate(done.side, ion, done.index);
        why = p.undoing
                  ? undoalready()
                  : fill(byside(side,
                                ansitext(ktr("ions",
                                             "Your new ion, %1 (%2), is already in what was "
                                             "read, as number %3 of the cation list, so it "
                                             "was not added again.")),
                                ansitext(ktr("ions",
                                             "Your new ion, %1 (%2), is already in what was "
                                             "read, as number %3 of the anion list, so it was "
                                             "not added again."))),
                         {ion.name, ion.symbol, number(there)});
        return std::nullopt;
      }
      if (list(done.side).Count() >= MaxCollectionSize) {
        lost = true;
        why = p.undoing ? undonotmade()
                        : fill(byside(side,
                                      ansitext(ktr("ions",
                                                   "Your new ion, %1 (%2), was not added: the "
                                                   "cation list is full.")),
                                      ansitext(ktr("ions",
                                                   "Your new ion, %1 (%2), was not added: the "
                                                   "anion list is full."))),
                               {ion.name, ion.symbol});
        return std::nullopt;
      }
      // A new ion goes to the end; an undone Delete back to its place, or as near as fits.
      again.index = p.undoing ? std::min(done.index, static_cast<int>(list(done.side).Count()))
                              : list(done.side).Count();
      apply(again);
      why = p.undoing ? undoremade()
                      : fill(byside(side,
                                    ansitext(ktr("ions",
                                                 "Your new ion, %1 (%2), was added to what was "
                                                 "read, as number %3 of the cation list.")),
                                    ansitext(ktr("ions",
                                                 "Your new ion, %1 (%2), was added to what was "
                                                 "read, as number %3 of the anion list."))),
                             {ion.name, ion.symbol, number(again.index)});
      return again;
    }
    case TIonEdit::TKind::deleted: {
      const Tion& ion = *done.before;
      const int there = locate(done.side, ion, done.index);
      // p.copies is what the Delete left. With two equal ions and one deleted it is 1: a file that
      // still holds two loses one again, a file that holds one is left as it is.
      if (there < 0 || copiesof(done.side, ion) <= p.copies) {
        // One of two equal ions deleted here and the other there: the list still holds it.
        const std::string charge = std::to_string(ion.charge);
        why = p.undoing ? undoalready()
              : there < 0
                  ? fill(byside(side,
                                ansitext(ktr("ions",
                                             "The cation list as read no longer holds %1 (%2) "
                                             "with charge %3, so there was nothing to delete.")),
                                ansitext(ktr("ions",
                                             "The anion list as read no longer holds %1 (%2) with "
                                             "charge %3, so there was nothing to delete."))),
                         {ion.name, ion.symbol, charge})
                  : fill(byside(side,
                                ansitext(ktr("ions",
                                             "The cation list as read holds %1 (%2) with charge "
                                             "%3 no more often than your Delete left it, so it "
                                             "was not deleted again.")),
                                ansitext(ktr("ions",
                                             "The anion list as read holds %1 (%2) with charge %3 "
                                             "no more often than your Delete left it, so it was "
                                             "not deleted again."))),
                         {ion.name, ion.symbol, charge});
        return std::nullopt;
      }
      return remade(there, ion);
    }
    case TIonEdit::TKind::changed: {
      const Tion& from = *done.before;
      const Tion& to = *done.after;
      const TCollection& l = list(done.side);
      // The place is checked for the new ion before the old one is searched for. Otherwise, if the
      // list held another copy of the old ion, a change already in the file would be made a second
      // time to that copy.
      const bool madeathere = done.index < l.Count() && sameion(*l.at<Tion>(done.index), to);
      const int there = madeathere ? -1 : locate(done.side, from, done.index);
      if (there < 0) {
        if (madeathere || copiesof(done.side, to) >= p.copies) {
          why = p.undoing ? undoalready()
                          : fill(byside(side,
                                        ansitext(ktr("ions",
                                                     "Your change is already made in what was "
                                                     "read: number %1 of the cation list is %2 "
                                                     "(%3).")),
                                        ansitext(ktr("ions",
                                                     "Your change is already made in what was "
                                                     "read: number %1 of the anion list is %2 "
                                                     "(%3)."))),
                                 {number(locate(done.side, to, done.index)), to.name, to.symbol});
          return std::nullopt;
        }
        // Neither the old ion nor enough copies of the new one are there, so there is nothing to
        // apply the change to. The user has to be told, even when the save itself goes well.
        lost = true;
        why = p.undoing
                  ? undonotmade()
                  : fill(byside(side,
                                ansitext(ktr("ions",
                                             "Your change was not made, as the cation list as "
                                             "read no longer holds %1 (%2) with charge %3: look "
                                             "at the lists and make it again if it is still "
                                             "wanted.")),
                                ansitext(ktr("ions",
                                             "Your change was not made, as the anion list as read "
                                             "no longer holds %1 (%2) with charge %3: look at the "
                                             "lists and make it again if it is still wanted."))),
                         {from.name, from.symbol, std::to_string(from.charge)});
        return std::nullopt;
      }
      return remade(there, from);
    }
    case TIonEdit::TKind::sorted:
      break;
  }
  if (p.undoing) {
    // The order an undone Sort gives back fits only the list it was taken from.
    if (listchanged) {
      lost = true;
      why = undonotmade();
      return std::nullopt;
    }
    apply(again);
    why = undoremade();
    return again;
  }
  // A Sort is made by sorting anew, not by replaying its order, which may not fit the list as
  // read. The new order replaces the old one, so that undo can reverse what was really done.
  if (done.side == TIonSide::cation)
    again.cationorder = sortions(*Cations);
  else
    again.anionorder = sortions(*Anions);
  // The text names no side, so both halves of a Sort give the same sentence and flush passes it on
  // once.
  why = ansitext(ktr("ions", "The lists as read were sorted again."));
  return again;
}

// Runs after the queued edits are made again, so the ions they put back count as present. The
// command now being saved is not in the history yet; saved adds it afterwards.
void TIonLists::prunehistory(TIonSide side, bool listchanged) {
  // If the list as read equals the one on the screen, all places, orders and capacities in the
  // history still hold.
  if (!listchanged) return;
  const int s = sideindex(side);
  std::deque<TDone> kept;
  for (TDone& done : history) {
    const TIonEdit& e = done.edit;
    const bool touches = e.kind == TIonEdit::TKind::sorted || e.side == side;
    if (!touches) {
      kept.push_back(std::move(done));
      continue;
    }
    // A sort's order fits only the list it sorted; an Add or Change applies while its ion
    // is still in the list; a Delete can always put its ion back.
    bool applies = true;
    if (e.kind == TIonEdit::TKind::sorted)
      applies = false;
    else if (e.kind == TIonEdit::TKind::added || e.kind == TIonEdit::TKind::changed)
      applies = copiesof(side, *e.after) > 0;
    if (!applies) continue;
    // The edit can still be undone, but the Limit noted with it belongs to the list from before
    // the reread, so undo must not put it back.
    done.exact[s] = false;
    kept.push_back(std::move(done));
  }
  history = std::move(kept);
}

// Saves each list with queued edits. If a file was changed by another program, the list is read
// again, its edits are made on it, and the next round tries the save. The id names the command
// whose outcome the caller wants in `made` and `dropped`.
TIonLists::TSaveRun TIonLists::flush(unsigned id) {
  TSaveRun run;
  // A third refusal in a row is reported as a failed save: the other program is still
  // writing, and the change stays on the screen.
  for (int attempt = 0;; ++attempt) {
    // Begins empty each round, so the report speaks of the last round and not of refusals already
    // dealt with. `other`, `outcome` and `lost` in contrast gather over all rounds.
    run.failures.clear();
    std::vector<TStatus> refused;
    bool isrefused[2] = {false, false};
    for (TIonSide side : {TIonSide::cation, TIonSide::anion}) {
      const int s = sideindex(side);
      // With nothing queued the file is not written, so a command on one list leaves the other's
      // file alone.
      if (unsaved[s].empty()) continue;
      TStatus saved = Files.save(side, list(side));
      if (saved) {
        unsaved[s].clear();
      } else if (saved.code() == echanged && attempt < 2) {
        isrefused[s] = true;
      } else {
        run.failures.push_back(std::move(saved));
        // A list that only Sorts left as it was holds nothing the file lacks.
        if (std::none_of(unsaved[s].begin(), unsaved[s].end(),
                         [](const TPending& p) { return p.moved; }))
          unsaved[s].clear();
      }
    }
    if (!isrefused[0] && !isrefused[1]) break;
    for (TIonSide side : {TIonSide::cation, TIonSide::anion}) {
      const int s = sideindex(side);
      run.other[s] |= isrefused[s];
      // A list holding a change that failed for another reason keeps it; the rest is read
      // again, so that the window shows what the files hold.
      if (!isrefused[s] && !unsaved[s].empty()) continue;
      // Copied before the owner is given the new list. The copy shows the list as it was on the
      // screen, with its queued edits in it.
      PCollection old = copyof(list(side));
      PCollection fresh;
      (s == 0 ? report.cations : report.anions) = Files.load(side, fresh);
      owner(side) = std::move(fresh);  // in place, so that a reader holding the owner follows
      run.readagain[s] = true;
      const bool listchanged = !samelist(*old, list(side));
      // The queue is taken out and emptied, since the loop below puts back those edits that were
      // made again. If none is, the queue stays empty and the next round has nothing to save for
      // this list.
      std::vector<TPending> pending = std::move(unsaved[s]);
      unsaved[s].clear();
      for (const TPending& p : pending) {
        std::string why;
        bool lost = false;
        std::optional<TIonEdit> again = redo(p, listchanged, why, lost);
        run.lost |= lost;
        if (!why.empty() &&
            std::find(run.outcome.begin(), run.outcome.end(), why) == run.outcome.end())
          run.outcome.push_back(why);
        // Both halves of a Sort carry the command's id, so each fills the entry for its own side.
        if (p.id == id && id != 0) {
          run.made[s] = again;
          if (!again) run.dropped = true;
        }
        if (!again) continue;
        TPending kept = p;
        kept.edit = *again;
        // The copies are counted again in the list as it now stands. The old count would mislead
        // redo if the next save were refused too.
        kept.copies = again->kind == TIonEdit::TKind::deleted  ? copiesof(side, *again->before)
                      : again->kind == TIonEdit::TKind::sorted ? 0
                                                               : copiesof(side, *again->after);
        unsaved[s].push_back(std::move(kept));
      }
      prunehistory(side, listchanged);
    }
  }
  return run;
}

// The common end of every command, called once the edit is in the list. The edit is queued before
// flush, so that a failed or refused save still has it to try again. What goes into the history is
// the edit as it stands after any reread, not as it was first made.
TListResult TIonLists::saved(TIonEdit done, TCapacity before, bool undoing) {
  const unsigned id = ++serial;
  pend(done, undoing, id);
  TSaveRun run = flush(id);
  if (run.readagain[0] || run.readagain[1]) {
    // The command's edit as it now stands in the lists that were read again.
    if (run.dropped) {
      // The edit is not in the lists as read, or was there without this command's doing, so it
      // becomes an edit of kind none and leaves nothing to undo.
      done = {};
    } else if (done.kind == TIonEdit::TKind::sorted) {
      // The halves of the Sort are joined again. A side that was not read again keeps its first
      // order, which still fits its list.
      if (run.made[0]) done.cationorder = run.made[0]->cationorder;
      if (run.made[1]) done.anionorder = run.made[1]->anionorder;
    } else if (std::optional<TIonEdit>& made = run.made[sideindex(done.side)]) {
      done = *made;
    }
    // After a reread the earlier capacity describes a list that is gone, so the present one is
    // noted instead.
    before = capacity();
  }
  if (!undoing && done.kind != TIonEdit::TKind::none) {
    // The oldest edit makes way once the history is full.
    if (history.size() == undolimit) history.pop_front();
    TDone kept{done, before};
    // A side that was read again is marked so that undo leaves its Limit alone.
    kept.exact[0] = !run.readagain[0];
    kept.exact[1] = !run.readagain[1];
    history.push_back(std::move(kept));
  }
  TListResult result{std::move(done), told(run)};
  result.reread = run.other[0] || run.other[1];
  return result;
}

// When another program changed a file this is a failure even if everything was saved in the end,
// because the status is what carries the message. Callers must not take it to mean that the edit
// is missing; the returned edit tells that.
TStatus TIonLists::told(const TSaveRun& run) const {
  if (!run.other[0] && !run.other[1]) {
    if (!run.failures.empty()) return TStatus::failure(savefailure(run.failures));
    return TStatus::success();
  }
  std::vector<std::filesystem::path> files;
  if (run.other[0]) files.push_back(Files.cationpath());
  if (run.other[1]) files.push_back(Files.anionpath());
  std::string text = changedby(files, run.other[0] ? TIonSide::cation : TIonSide::anion);
  // Both lists may have been read again though one file changed, since flush also rereads a list
  // that has nothing queued. At least one was read here, as each refusal recorded in `other` is
  // followed by a reread.
  if (run.readagain[0] && run.readagain[1])
    text += " " + ansitext(ktr("ions", "The lists were read again from the files."));
  else
    text += " " + (run.readagain[0]
                       ? ansitext(ktr("ions", "The cation list was read again from its file."))
                       : ansitext(ktr("ions", "The anion list was read again from its file.")));
  for (const std::string& sentence : run.outcome) text += " " + sentence;
  // The reread may itself have met a missing or damaged file, so its problems are told here, ahead
  // of any save that still failed.
  if (TStatus problems = loadproblems(); !problems) text += "\n\n" + problems.message();
  if (!run.failures.empty()) text += "\n\n" + savefailure(run.failures);
  return TStatus::failure(text);
}
