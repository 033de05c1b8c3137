#include "ions/ionlists.h"

#include <algorithm>
#include <numeric>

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

std::string loadproblem(const TLoadReport& report, const std::filesystem::path& file,
                        const TCollection& list, std::string_view kind) {
  switch (report.state) {
    case TFileState::clean:
      return {};
    case TFileState::missing:
      return "The " + std::string(kind) + " list file " + file.string() +
             " was not found. The program starts with an empty " + std::string(kind) +
             " list; the file is made when a list is next changed.";
    case TFileState::damaged:
      break;
  }
  std::string text = sentence(report.problem);
  if (!text.empty() && text.back() != '.') text += '.';
  if (report.folder)
    return text + " The program starts with an empty " + std::string(kind) +
           " list, which cannot be saved until that folder is renamed or moved.";
  if (report.special)
    return text + " The program starts with an empty " + std::string(kind) +
           " list, which cannot be saved until that file is renamed or moved.";
  return text + " The program starts with the " + std::to_string(list.Count()) + " " +
         std::string(kind) + (list.Count() == 1 ? "" : "s") +
         " it could read. The file as it was is kept as " + TIonFiles::backupname(file).string() +
         " before the list is saved again.";
}
}  // namespace

std::vector<int> sortions(TCollection& list) {
  // A stable sort by "less" gives the order of an exchange sort that swaps neighbours only
  // when the first is greater: equal names keep their order.
  std::vector<int> order(list.items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return namebefore(*list.at<Tion>(a), *list.at<Tion>(b)); });
  std::vector<PObject> sorted;
  sorted.reserve(order.size());
  for (int from : order) sorted.push_back(std::move(list.items[static_cast<std::size_t>(from)]));
  list.items = std::move(sorted);
  return order;
}

TIonLists::TIonLists(std::filesystem::path folder, TFileSystem& files)
    : Files(std::move(folder), files) {
  load();
}

void TIonLists::load() {
  PCollection cations, anions;
  report = Files.loadions(cations, anions);
  // In place, so that a reader holding the owners follows.
  Cations = std::move(cations);
  Anions = std::move(anions);
}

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

TStatus TIonLists::pick(TIonSide side, std::string_view number, int& index) const {
  std::optional<int16_t> value = readnumber(number);
  if (!value || *value < 1 || *value > list(side).Count())
    return TStatus::failure(std::string(badnumber));
  index = *value - 1;
  return TStatus::success();
}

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

TListResult TIonLists::add(TIonSide side, const TIonEntry& entry) {
  if (TStatus room = roomfor(side); !room) return {{}, room};
  if (TStatus fit = checkentry(entry); !fit) return {{}, fit};
  Tion ion(entry.name, entry.symbol, *readnumber(entry.charge));
  TCollection& target = edit(side);
  if (!target.Insert(std::make_unique<Tion>(ion))) return {{}, roomfor(side)};
  TIonEdit done;
  done.kind = TIonEdit::TKind::added;
  done.side = side;
  done.index = target.Count() - 1;
  done.after = ion;
  return saved(std::move(done));
}

TListResult TIonLists::change(TIonSide side, int index, const TIonEntry& entry) {
  if (TStatus fit = checkentry(entry); !fit) return {{}, fit};
  Tion& ion = *edit(side).at<Tion>(index);
  TIonEdit done;
  done.kind = TIonEdit::TKind::changed;
  done.side = side;
  done.index = index;
  done.before = ion;
  ion.name = entry.name;
  ion.symbol = entry.symbol;
  ion.charge = *readnumber(entry.charge);
  done.after = ion;
  return saved(std::move(done));
}

TListResult TIonLists::remove(TIonSide side, int index) {
  TIonEdit done;
  done.kind = TIonEdit::TKind::deleted;
  done.side = side;
  done.index = index;
  done.before = ion(side, index);
  edit(side).AtFree(index);
  return saved(std::move(done));
}

TListResult TIonLists::sort() {
  TIonEdit done;
  done.kind = TIonEdit::TKind::sorted;
  done.cationorder = sortions(*Cations);
  done.anionorder = sortions(*Anions);
  return saved(std::move(done));
}

TListResult TIonLists::saved(TIonEdit done) {
  std::vector<TStatus> failures = Files.saveions(*Cations, *Anions);
  if (failures.empty()) return {std::move(done), TStatus::success()};
  std::string text = "The ion lists could not be saved.\n";
  for (const TStatus& failure : failures) text += "\n" + sentence(failure.message()) + ".";
  text +=
      "\n\nThe change stays in the lists on the screen, and the next change to a list tries "
      "to save both files again.";
  return {std::move(done), TStatus::failure(text)};
}
