#include "chem/selectionfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "data/atomicsave.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ion.h"
#include "data/number.h"

namespace fs = std::filesystem;

namespace {

std::string_view stored(const std::string& text) {
  return std::string_view(text).substr(0, text.find('\0'));
}

std::string field(std::string_view cp1252) {
  std::string text = cp1252toutf8(cp1252);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::vector<std::string> splitby(std::string_view text, char separator) {
  std::vector<std::string> out;
  for (;;) {
    const std::size_t at = text.find(separator);
    out.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return out;
    text.remove_prefix(at + 1);
  }
}

std::string systemtext(int err) {
  return std::strerror(err);
}

std::string described(const Tion& ion, char sign) {
  return std::string(stored(ion.name)) + " " + std::string(stored(ion.symbol)) + " " +
         std::to_string(ion.charge) + sign;
}

}  // namespace

std::string selectiontext(const TSelection& selection, const TCollection& cations,
                          const TCollection& anions) {
  std::string out = std::string(selectionheader) + "\n";
  out += "questions\t" + std::to_string(selection.questions) + "\n";
  auto rows = [&](const char* list, const std::vector<int>& positions, const TCollection& ions) {
    for (int position : positions) {
      const Tion& ion = *ions.at<Tion>(position);
      out += std::string(list) + "\t" + field(stored(ion.name)) + "\t" + field(stored(ion.symbol)) +
             "\t" + std::to_string(ion.charge) + "\n";
    }
  };
  rows("cation", selection.cations, cations);
  rows("anion", selection.anions, anions);
  return out;
}

TStatus readselectionfile(const fs::path& file, const TCollection& cations,
                          const TCollection& anions, TSelectionFile& out, TFileSystem& files) {
  out = {};
  const std::string name = pathtext(file);
  std::string text;
  const int err = readwholefile(file, text, files);
  if (err == ENOENT) return {};
  out.found = true;
  if (err)
    return TStatus::failure(
        fill(ansitext(ktr("chem", "cannot read %1: %2")), {name, systemtext(err)}), err, file);

  // `sentence` names the file as %1 and the line as %2.
  auto damaged = [&](std::size_t line, const std::string& sentence) {
    out.selection = {};
    out.dropped.clear();
    return TStatus::failure(fill(ansitext(sentence), {name, std::to_string(line)}), 0, file);
  };
  std::vector<std::string> lines = splitby(text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  if (lines.empty() || lines[0] != selectionheader)
    return TStatus::failure(
        fill(ansitext(ktr("chem", "%1 is not a selection (its first line is not \"%2\" with "
                                    "tabs)")),
             {name, selectionheader}),
        0, file);
  std::vector<int> chosen[2];
  std::vector<bool> taken[2] = {std::vector<bool>(static_cast<std::size_t>(cations.Count())),
                                std::vector<bool>(static_cast<std::size_t>(anions.Count()))};
  int questions = -1;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = splitby(lines[i], '\t');
    if (fields.size() == 2 && fields[0] == "questions") {
      const auto value = readnumber(fields[1]);
      if (questions >= 0 || !value || *value < 0)
        return damaged(i + 1, ktr("chem", "%1 is damaged: line %2 is no number of questions"));
      questions = *value;
      continue;
    }
    const bool cation = fields[0] == "cation";
    if (fields.size() != 4 || (!cation && fields[0] != "anion"))
      return damaged(i + 1, ktr("chem", "%1 is damaged: line %2 is no ion"));
    const int16_t charge = readnumber(fields[3]).value_or(0);
    const auto ionname = utf8tocp1252(fields[1]);
    const auto symbol = utf8tocp1252(fields[2]);
    if (!ionname || !symbol || !checkion(*ionname, *symbol, charge).fit())
      return damaged(i + 1, ktr("chem", "%1 is damaged: line %2 is no ion"));
    const TCollection& list = cation ? cations : anions;
    std::vector<bool>& used = taken[cation ? 0 : 1];
    bool found = false;
    for (int p = 0; p < list.Count() && !found; ++p) {
      const Tion& ion = *list.at<Tion>(p);
      if (!used[static_cast<std::size_t>(p)] && stored(ion.name) == *ionname &&
          stored(ion.symbol) == *symbol && ion.charge == charge) {
        used[static_cast<std::size_t>(p)] = true;
        chosen[cation ? 0 : 1].push_back(p);
        found = true;
      }
    }
    if (!found)
      out.dropped.push_back(described(Tion(*ionname, *symbol, charge), cation ? '+' : '-'));
  }
  if (questions < 0)
    return damaged(lines.size() + 1, ktr("chem", "%1 is damaged: line %2 (the end) comes before "
                                                 "the number of questions"));
  out.selection = TSelection::chosen(std::move(chosen[0]), std::move(chosen[1]), questions);
  return {};
}

TStatus saveselectionfile(const fs::path& file, const TSelection& selection,
                          const TCollection& cations, const TCollection& anions,
                          TFileSystem& files) {
  const std::string text = selectiontext(selection, cations, anions);
  TAtomicSave save(file, files);
  int err = 0;
  save.write(text.data(), text.size(), err);
  return save.commit();
}
