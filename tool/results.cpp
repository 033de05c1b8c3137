#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ionfiles.h"
#include "practice/resultslog.h"
#include "tool/commands.h"
#include "tool/common.h"

namespace fs = std::filesystem;

namespace {

// Characters, not bytes, so that names with accents line up.
std::size_t width(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx, so counting the other bytes counts
    // characters: "José" is 5 bytes but has width 4.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Rows of cells as aligned text: the first column to the left, the others to the right.
std::string table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) {
      // The index climbs from 0, so it is at most one past the end here and a single push is
      // enough, even when rows differ in length.
      if (widths.size() <= i) widths.push_back(0);
      widths[i] = std::max(widths[i], width(row[i]));
    }
  std::string out;
  for (const auto& row : rows) {
    std::string line = "  ";
    for (std::size_t i = 0; i < row.size(); ++i) {
      // The first pass made widths[i] the largest width in the column, so this unsigned
      // subtraction cannot wrap.
      const std::string pad(widths[i] - width(row[i]), ' ');
      line += i == 0 ? row[i] + pad : "  " + pad + row[i];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

std::string percent(int right, int tried) {
  // A dash stands for no tries, which also keeps the division below from dividing by zero.
  if (tried == 0) return "-";
  // Rounds to the nearest whole percent, halves upwards, by adding half the divisor: 2 of 3 gives
  // (400 + 3) / 6 = 67, and 1 of 8 gives (200 + 8) / 16 = 13. The LL constants make the sum in
  // long long, so a large count does not overflow int.
  return std::to_string((right * 200LL + tried) / (2LL * tried)) + "%";
}

// The ion names of the lists beside the log, in UTF-8; empty where a list is missing.
struct TIonNames {
  std::vector<std::string> cations;
  std::set<std::string> anions;
};

// What the two reads return is not looked at, so trouble with a list raises no complaint and
// ionsof falls back to the first blank. Names become UTF-8 because ionsof compares them byte for
// byte with the log's text.
TIonNames ionnames(const fs::path& folder, TFileSystem& files) {
  TIonNames names;
  PCollection cations, anions;
  readionfile(folder / cationfilename, cations, files);
  readionfile(folder / anionfilename, anions, files);
  for (int i = 0; i < cations->Count(); ++i)
    names.cations.push_back(cp1252toutf8(cations->at<Tion>(i)->name));
  for (int i = 0; i < anions->Count(); ++i)
    names.anions.insert(cp1252toutf8(anions->at<Tion>(i)->name));
  // The longest name first, so that a name that begins another does not take its place.
  std::sort(names.cations.begin(), names.cations.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return names;
}

// A compound's name as its cation's and its anion's, by the lists when they hold them,
// else at the first blank (the cations of a first course have one-word names).
std::vector<std::string> ionsof(const std::string& compound, const TIonNames& names) {
  // A cation matches only when a blank follows it and the rest is a listed anion. With "Lead (II)"
  // and "Oxide" listed, "Lead (II) Oxide" splits after the bracket and not after "Lead".
  for (const std::string& cation : names.cations)
    if (compound.size() > cation.size() + 1 && compound.starts_with(cation) &&
        compound[cation.size()] == ' ' && names.anions.count(compound.substr(cation.size() + 1)))
      return {cation, compound.substr(cation.size() + 1)};
  const std::size_t blank = compound.find(' ');
  // Text without a blank is counted whole, as a single ion.
  if (blank == std::string::npos) return {compound};
  return {compound.substr(0, blank), compound.substr(blank + 1)};
}

struct TStudent {
  std::string name;
  // Points into the rows of the log, which must outlive this and must not grow while it is in use.
  std::vector<const TResultsRow*> rows;
};

struct TMissedIon {
  int times = 0;
  // A set, so a student who misses the ion several times is counted once here, while times counts
  // each miss.
  std::set<std::string> students;
};

int results(const std::string& file, TFileSystem& files) {
  registerdatatypes();
  TResultsLog log;
  if (TStatus status = readresults(file, log, files); !status)
    return fail(cp1252toutf8(status.message()));

  std::vector<TStudent> students;
  std::map<std::string, TMissedIon> ions;
  const TIonNames names = ionnames(fs::path(file).parent_path(), files);
  for (const TResultsRow& row : log.rows) {
    std::string name =
        row.firstname + (row.firstname.empty() || row.lastname.empty() ? "" : " ") + row.lastname;
    if (name.empty()) name = ktr("tool", "(no name)");
    auto it = std::find_if(students.begin(), students.end(),
                           [&](const TStudent& s) { return s.name == name; });
    if (it == students.end()) it = students.insert(students.end(), {name, {}});
    it->rows.push_back(&row);
    for (const std::string& compound : row.missed)
      for (const std::string& ion : ionsof(compound, names)) {
        ++ions[ion].times;
        ions[ion].students.insert(name);
      }
  }

  std::string out;
  for (const TStudent& student : students) {
    //: The columns of a student's table of results.
    std::vector<std::vector<std::string>> rows{
        {ktr("tool", "time"), ktr("tool", "tried"), ktr("tool", "right"), ktr("tool", "percent")}};
    int tried = 0, right = 0;
    for (const TResultsRow* row : student.rows) {
      rows.push_back({row->time, std::to_string(row->tried), std::to_string(row->right),
                      percent(row->right, row->tried)});
      tried += row->tried;
      right += row->right;
    }
    //: The row of a student's totals.
    rows.push_back(
        {ktr("tool", "all"), std::to_string(tried), std::to_string(right), percent(right, tried)});
    out += student.name + "\n" + table(rows) + "\n";
  }

  std::vector<std::pair<std::string, TMissedIon>> ranked(ions.begin(), ions.end());
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.second.times != b.second.times) return a.second.times > b.second.times;
    return a.second.students.size() > b.second.students.size();
  });
  std::vector<std::vector<std::string>> rows{
      {ktr("tool", "ion"), ktr("tool", "times missed"), ktr("tool", "students")}};
  for (const auto& [ion, missed] : ranked)
    rows.push_back({ion, std::to_string(missed.times), std::to_string(missed.students.size())});
  out += ktr("tool", "Ions missed most often") + "\n";
  //: Below "Ions missed most often", when no ion was missed.
  out += ranked.empty() ? "  " + ktr("tool", "none") + "\n" : table(rows);
  writeout(out);

  if (log.badlines.empty()) return 0;
  std::string lines;
  for (int line : log.badlines) lines += (lines.empty() ? "" : ", ") + std::to_string(line);
  const int n = static_cast<int>(log.badlines.size());
  //: %1 is the log's file, %2 the numbers of its lines.
  return fail(fill(n == 1 ? ktr("tool", "%1: line %2 not a results entry, left out", nullptr, n)
                          : ktr("tool", "%1: lines %2 not a results entry, left out", nullptr, n),
                   {file, lines}));
}

}  // namespace

int resultscommand(const std::vector<std::string>& args, TFileSystem& files) {
  // No options are taken, so a word with a leading dash is wrong usage and not a file name.
  if (args.size() > 1 || (!args.empty() && args[0].starts_with("-"))) return usage();
  // The default is a bare name, so the log and the ion lists beside it are looked for in the
  // current folder.
  return results(args.empty() ? std::string(resultsfilename) : args[0], files);
}
