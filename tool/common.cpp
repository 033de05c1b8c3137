/*
 * Gives the command groups one way to print, to complain and to turn their arguments into checked
 * values. Functions that can refuse return the reason as UTF-8 text, or nothing when all is well,
 * and leave printing and the exit status to the caller through complain(), fail() or usage().
 * readoptions() just sorts the words into TOptions as text; readselection() later checks them
 * against the loaded lists, so the lists must be read in between.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ionfiles.h"
#include "data/listlanguage.h"
#include "data/number.h"
#include "tool/common.h"

namespace {
// The usage text, printed to stderr on wrong usage. Marked whole: the command words and
// options stay as they are in every translation.
const char* const toolusage = KTR_NOOP(
    "tool",
    "usage: kelvora-tool ions dump FILE\n"
    "       kelvora-tool ions build [--any-symbol] TSV FILE\n"
    "       kelvora-tool formula  < CATION_SYMBOL<TAB>CHARGE<TAB>ANION_SYMBOL<TAB>CHARGE lines\n"
    "       kelvora-tool quiz make --cations FILE --anions FILE --limits C A --heading FILE"
    " [--seed N] OUT\n"
    "       kelvora-tool quiz make --cations FILE --anions FILE --select CATIONS ANIONS"
    " [--questions N] --heading FILE [--seed N] OUT\n"
    "       kelvora-tool quiz make --cations FILE --anions FILE --misses RESULTS"
    " [--questions N] --heading FILE [--seed N] OUT\n"
    "       kelvora-tool quiz set --cations FILE --anions FILE --limits C A|--select CATIONS"
    " ANIONS [--questions N] --heading FILE --versions N [--seed N] [--force] NAME\n"
    "       kelvora-tool quiz key --cations FILE --anions FILE FILE\n"
    "       kelvora-tool quiz dump FILE\n"
    "       kelvora-tool quiz print FILE\n"
    "       kelvora-tool quiz export --format moodle|gift|qti|csv [--cations FILE] [--anions FILE]"
    " [--out FILE] [--force] QUIZ...\n"
    "       kelvora-tool judge --cations FILE --anions FILE [--limits C A|--select CATIONS"
    " ANIONS]  < formula|name<TAB>SHOWN<TAB>ANSWER lines\n"
    "       CATIONS, ANIONS: numbers and ranges from 1 (1-5,9,12) or one kind: mono, poly,"
    " multi, charge=1, charge=2, charge=3\n"
    "       kelvora-tool results [FILE]\n");
}  // namespace

// The constant is only marked for translation; the lookup happens here on each call, so the
// catalogue must be chosen before this is called.
std::string toolusagetext() {
  return ktr("tool", toolusage);
}

int usage() {
  std::fputs(toolusagetext().c_str(), stderr);
  return 2;
}

// `message` is UTF-8 and comes without a line end, which is added here.
void complain(const std::string& message) {
  std::fputs(("kelvora-tool: " + message + "\n").c_str(), stderr);
}

int fail(const std::string& message) {
  complain(message);
  return 1;
}

// Writes by length, so zero bytes go out too. The flush puts the output ahead of a complaint that
// follows on stderr.
void writeout(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

// Empty fields are kept, so n tabs give n + 1 fields: "a\t\tb" gives "a", "" and "b", and an empty
// line gives one empty field. Callers rely on this when they test for an exact number of fields.
std::vector<std::string> splittabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    // For the last field `tab` is npos, and the huge count that results makes substr() take the
    // rest of the line.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

TNameLanguage listslanguage(const std::string& cationfile, TFileSystem& files) {
  return namelanguage(readlistlanguage(std::filesystem::path(cationfile).parent_path(), files));
}

std::optional<std::string> readlist(const std::string& file, PCollection& list,
                                    TFileSystem& files) {
  TLoadReport report = readionfile(file, list, files);
  if (report.state == TFileState::clean) return std::nullopt;
  // A missing file gets a message of its own that names it, already in UTF-8; the other faults
  // come from the report in Windows-1252 and are converted.
  if (report.state == TFileState::missing)
    return fill(ktr("tool", "cannot read %1: no such file"), {file});
  return cp1252toutf8(report.status.message());
}

std::optional<int> limitfield(const std::string& text, int listlength) {
  auto value = readnumber(text);
  // With an empty list `listlength` is 0 and no number passes; with 30 ions, 30 passes and 31 does
  // not.
  if (!value || *value < 1 || *value > listlength) return std::nullopt;
  return *value;
}


namespace {

std::optional<uint32_t> seedfield(const std::string& text) {
  // At most ten digits and nothing else, so std::stoull() below can neither throw nor overflow.
  // 4294967295 is the largest seed taken; 4294967296 also has ten digits and is refused by the
  // comparison.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  unsigned long long value = std::stoull(text);
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(value);
}

}  // namespace

bool readoptions(const std::vector<std::string>& args,
                 std::initializer_list<std::string_view> accepted, TOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      // A string already filled marks the option as given before. An empty value is refused as
      // well, since it could not be told from an option not given. Success moves `i` past the
      // value.
      if (i + 1 >= args.size() || !into.empty()) return false;
      into = args[++i];
      return !into.empty();
    };
    // An option given once with a cation value and an anion value.
    auto pair = [&](bool& given, std::string& cations, std::string& anions) {
      // Here a flag marks the option as given, so empty values get through and are left to
      // readselection() to judge.
      if (given || i + 2 >= args.size()) return false;
      cations = args[++i];
      anions = args[++i];
      given = true;
      return true;
    };
    // Runs before the branches below, so an option that exists for another command is refused
    // here. A new option needs both a branch below and a place in the caller's `accepted` list.
    if (a.rfind("--", 0) == 0 && std::find(accepted.begin(), accepted.end(), a) == accepted.end())
      return false;
    if (a == "--cations") {
      if (!value(o.cationfile)) return false;
    } else if (a == "--anions") {
      if (!value(o.anionfile)) return false;
    } else if (a == "--heading") {
      if (!value(o.headingfile)) return false;
    } else if (a == "--versions") {
      if (!value(o.versionstext)) return false;
    } else if (a == "--limits") {
      if (!pair(o.limits, o.cationtext, o.aniontext)) return false;
    } else if (a == "--force") {
      if (o.force) return false;
      o.force = true;
    } else if (a == "--select") {
      if (!pair(o.select, o.selectcations, o.selectanions)) return false;
    } else if (a == "--questions") {
      if (!value(o.questionstext)) return false;
    } else if (a == "--misses") {
      if (!value(o.missesfile)) return false;
    } else if (a == "--seed") {
      // The bounds test must come before ++i. Seed 0 still counts as given, because the optional
      // holds a value.
      if (o.seed || i + 1 >= args.size() || !(o.seed = seedfield(args[++i]))) return false;
    } else if (a.rfind("--", 0) == 0 || !o.out.empty()) {
      return false;
    } else {
      o.out = a;
    }
  }
  // Says that the words were well formed, not that the options a command needs are there; the
  // caller checks those.
  return true;
}

std::optional<std::string> readquestions(const std::string& text, int most, int& questions) {
  const auto value = readnumber(text);
  // On refusal `questions` keeps the value it had.
  if (!value || *value < 1 || *value > most) return cp1252toutf8(questionrange(most));
  questions = *value;
  return std::nullopt;
}

namespace {
// Why limits were refused: the warning of the limit prompt and the numbers each list allows,
// saying that nothing was written when `nothingwritten`.
std::string limitsrefused(const TCollection& cations, const TCollection& anions,
                          bool nothingwritten) {
  // Two complete sentences instead of one with a piece added, so that a translation can word each
  // as a whole.
  return fill(nothingwritten
                  ? ktr("tool",
                        "Make sure your values are within the range of cations and anions listed!! "
                        "(cations 1 to %1, anions 1 to %2; nothing written)")
                  : ktr("tool",
                        "Make sure your values are within the range of cations and anions listed!! "
                        "(cations 1 to %1, anions 1 to %2)"),
              {std::to_string(cations.Count()), std::to_string(anions.Count())});
}
}  // namespace

std::optional<std::string> readselection(const TOptions& o, const TCollection& cations,
                                         const TCollection& anions, TSelection& selection,
                                         bool writes) {
  // A second whole sentence after the first.
  const std::string more = writes ? " " + ktr("tool", "Nothing written.") : "";
  std::vector<int> cationset, anionset;
  // When both flags are set the limits win without a word, which is why the caller has to rule
  // that out first.
  if (o.limits) {
    auto cationlimit = limitfield(o.cationtext, cations.Count());
    auto anionlimit = limitfield(o.aniontext, anions.Count());
    if (!cationlimit || !anionlimit) return limitsrefused(cations, anions, writes);
    selection = TSelection::highest(*cationlimit, *anionlimit);
    // Without --questions the selection from highest() is final. With it, just its ion sets are
    // kept and go through chosen() below, like those of --select.
    if (o.questionstext.empty()) return std::nullopt;
    cationset = selection.cations;
    anionset = selection.anions;
  } else {
    std::string why;
    auto c = readionlist(o.selectcations, cations, why);
    // `why` quotes the option's UTF-8 words as they were given: it is not converted.
    //: %1 says what is wrong with the numbers given to the option.
    if (!c) return fill(ktr("tool", "--select cations: %1."), {why}) + more;
    auto a = readionlist(o.selectanions, anions, why);
    if (!a) return fill(ktr("tool", "--select anions: %1."), {why}) + more;
    // A list can be read without fault and still name no ions, so this is checked apart from the
    // two refusals above.
    if (c->empty() || a->empty()) return cp1252toutf8(noionschosen()) + more;
    cationset = std::move(*c);
    anionset = std::move(*a);
  }
  // Built with 0 questions first, because both the default number and the upper bound are worked
  // out from the finished ion sets.
  selection = TSelection::chosen(std::move(cationset), std::move(anionset), 0);
  // Without --questions: one for each ion of the smaller set, as the limits ask.
  selection.questions = selection.distinctquestions();
  if (!o.questionstext.empty()) {
    if (auto problem =
            readquestions(o.questionstext, selection.mostquestions(), selection.questions))
      return *problem + more;
  }
  return std::nullopt;
}
