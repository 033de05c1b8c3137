/*
 * Converts ion lists between the program's list file and a tab-separated table, and turns pairs of
 * ions from stdin into formulas. Input passes through datalines() and splittabs(), then ionfield()
 * and chargefield(), which return a checked Windows-1252 text or charge, or nothing with the
 * reason in `why`. Texts are Windows-1252 inside the lists and UTF-8 at the terminal, so they are
 * converted on the way in and out. build() saves just after the last line has passed, while
 * formulacommand() still prints the results it had before a bad line.
 */
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chem/elements.h"
#include "chem/formula.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ionfiles.h"
#include "data/number.h"
#include "tool/commands.h"
#include "tool/common.h"

namespace {

// One line of input with the end that spreadsheets and other systems leave on it removed.
struct TLine {
  // Counts from 1 and includes skipped lines, so that a complaint points at the line an editor
  // shows.
  int number;
  std::string text;
};

// The lines that carry data: blank lines and lines starting with "#" are skipped.
std::vector<TLine> datalines(std::istream& in) {
  std::vector<TLine> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // The UTF-8 byte order mark has to go before the tests below, or it would hide a "#" at the
    // start of the first line.
    if (number == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // std::getline() drops the "\n" of a CR LF pair but leaves the "\r". Taken off here, it cannot
    // end up in the last field or make a blank line look filled.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    // Only a "#" in the first column starts a comment; after a blank it is data. The test above
    // has already ruled out an empty line, so text[0] exists.
    if (text[0] == '#') continue;
    lines.push_back({number, text});
  }
  return lines;
}

// The fields of an input line that hold an ion's name or symbol.
enum class TField { name, symbol, cationsymbol, anionsymbol };

// What each field's faults say, a whole clause for each field.
struct TFieldTexts {
  const char* noform;   // %1: the character, as typed
  const char* refused;  // %1: the character, named
  const char* missing;
  const char* toolong;
};

// The value of TField is the index, so the rows must stay in the order of the enumeration: name,
// symbol, cation symbol, anion symbol. The texts are only marked here; ionfield() translates them.
const TFieldTexts& fieldtexts(TField field) {
  static const TFieldTexts texts[] = {
      {KTR_NOOP("tool", "the name holds \"%1\", which has no Windows-1252 form"),
       KTR_NOOP("tool",
                "the name holds %1; a name holds only letters, digits, blanks, "
                "parentheses, hyphens and apostrophes"),
       KTR_NOOP("tool", "the name is missing"),
       KTR_NOOP("tool", "the name is longer than 20 characters")},
      {KTR_NOOP("tool", "the symbol holds \"%1\", which has no Windows-1252 form"),
       KTR_NOOP("tool",
                "the symbol holds %1; a symbol holds only the letters A to Z and a to z, "
                "digits, parentheses and square brackets"),
       KTR_NOOP("tool", "the symbol is missing"),
       KTR_NOOP("tool", "the symbol is longer than 20 characters")},
      {KTR_NOOP("tool", "the cation symbol holds \"%1\", which has no Windows-1252 form"),
       KTR_NOOP("tool",
                "the cation symbol holds %1; a symbol holds only the letters A to Z and "
                "a to z, digits, parentheses and square brackets"),
       KTR_NOOP("tool", "the cation symbol is missing"),
       KTR_NOOP("tool", "the cation symbol is longer than 20 characters")},
      {KTR_NOOP("tool", "the anion symbol holds \"%1\", which has no Windows-1252 form"),
       KTR_NOOP("tool",
                "the anion symbol holds %1; a symbol holds only the letters A to Z and "
                "a to z, digits, parentheses and square brackets"),
       KTR_NOOP("tool", "the anion symbol is missing"),
       KTR_NOOP("tool", "the anion symbol is longer than 20 characters")},
  };
  return texts[static_cast<int>(field)];
}

// A name or symbol as the Add command takes it, in Windows-1252, the blanks around it dropped.
std::optional<std::string> ionfield(const std::string& utf8, TField field, std::string& why) {
  const TFieldTexts& texts = fieldtexts(field);
  std::string bad;
  auto text = utf8tocp1252(utf8, &bad);
  if (!text) {
    why = fill(ktr("tool", texts.noform), {bad});
    return std::nullopt;
  }
  // Trimmed before the checks, so blanks around a name do not count towards its length and a field
  // of nothing but blanks is reported as missing.
  const std::string trimmed(trimiontext(*text));
  switch (checkiontext(trimmed)) {
    case TTextFault::none: {
      // The three symbol fields share one rule for characters and differ just in the wording of
      // their faults.
      const std::optional<char> refused =
          field == TField::name ? badnamechar(trimmed) : badsymbolchar(trimmed);
      if (!refused) return trimmed;
      why = fill(ktr("tool", texts.refused), {cp1252toutf8(charactername(*refused))});
      break;
    }
    case TTextFault::empty:
      why = ktr("tool", texts.missing);
      break;
    case TTextFault::toolong:
      why = ktr("tool", texts.toolong);
      break;
  }
  return std::nullopt;
}

// A charge as the Add command takes it: the program's number reading, then 1 to 6.
std::optional<int16_t> chargefield(const std::string& text, std::string& why) {
  auto value = readnumber(text);
  // checkcharge() is given the optional itself, so a text that did not read as a number is its
  // case to judge too. The original text goes into the message, not the number read.
  switch (checkcharge(value)) {
    case TChargeFault::none:
      return value;
    case TChargeFault::unreasonable:
      why = fill(ktr("tool", "the charge \"%1\" is not a reasonable oxidation state (1 to 6)"),
                 {text});
      break;
    case TChargeFault::belowone:
      why = fill(ktr("tool", "the charge \"%1\" is below 1 (the list gives the sign)"), {text});
      break;
  }
  return std::nullopt;
}

int dump(const std::string& file, TFileSystem& files) {
  PCollection list;
  TLoadReport report = readcollectionfile(file, IonTypeId, list, ionfileflaw, files);
  // A damaged file may still yield a list. What was loaded is printed first, and the state checked
  // further down decides on the complaint and the status 1.
  if (list) {
    std::string out =
        "# limit " + std::to_string(list->Limit) + " delta " + std::to_string(list->Delta) + "\n";
    for (int i = 0; i < list->Count(); ++i) {
      // Ions are stored from 0 but numbered from 1 in the output, which is also how the --select
      // numbers count.
      const Tion& ion = *list->at<Tion>(i);
      out += std::to_string(i + 1) + "\t" + cp1252toutf8(ion.name) + "\t" +
             cp1252toutf8(ion.symbol) + "\t" + std::to_string(ion.charge) + "\n";
    }
    writeout(out);
  }
  if (report.state == TFileState::clean) return 0;
  complain(cp1252toutf8(report.status.message()));
  return 1;
}

// A symbol must read as a chemical formula, as Add asks about one that does not, unless the
// table is known to hold made-up symbols.
int build(const std::string& tsv, const std::string& file, bool anysymbol, TFileSystem& files) {
  // Through the file system, which refuses a folder, a pipe or a device by what it is.
  std::string text;
  if (int err = readwholefile(tsv, text, files)) {
    complain(fill(ktr("tool", "cannot read %1: %2"), {tsv, cp1252toutf8(faulttext(err))}));
    return 1;
  }
  std::istringstream in(text);
  // Collects the ions in memory; the output file is not touched until the loop has ended.
  TCollection list(newlistlimit, newlistdelta);
  for (const TLine& line : datalines(in)) {
    // Returns 1 so that a check can complain and leave build() in one statement. "Nothing written"
    // holds because the loop comes before the save.
    auto bad = [&](const std::string& why) {
      //: %1:%2 is the table's file and line, %3 what is wrong there.
      complain(
          fill(ktr("tool", "%1:%2: %3; nothing written"), {tsv, std::to_string(line.number), why}));
      return 1;
    };
    std::vector<std::string> fields = splittabs(line.text);
    // The count must be exact: a trailing tab makes a fourth, empty field and the line is refused.
    if (fields.size() != 3) return bad(ktr("tool", "expected NAME<TAB>SYMBOL<TAB>CHARGE"));
    std::string why;
    auto name = ionfield(fields[0], TField::name, why);
    if (!name) return bad(why);
    auto symbol = ionfield(fields[1], TField::symbol, why);
    if (!symbol) return bad(why);
    // --any-symbol lifts this check alone; the length and character rules of ionfield() have
    // already been applied to the symbol.
    if (TStatus formula = checkformula(*symbol); !formula && !anysymbol)
      return bad(
          fill(ktr("tool",
                   "the symbol %1 is not a chemical formula: %2 (--any-symbol takes it as it "
                   "is)"),
               {cp1252toutf8(*symbol), cp1252toutf8(formula.message())}));
    auto charge = chargefield(fields[2], why);
    if (!charge) return bad(why);
    if (!list.Insert(std::make_unique<Tion>(*name, *symbol, *charge)))
      return bad(ktr("tool", "the list is full (%n ions)", nullptr, MaxCollectionSize));
  }
  // Reached just when every line was accepted, so a fault in the table leaves an output file that
  // already exists as it was.
  if (TStatus saved = writeobjectfile(file, &list, {}, files); !saved) {
    complain(cp1252toutf8(saved.message()));
    return 1;
  }
  return 0;
}

}  // namespace

int ionscommand(const std::vector<std::string>& args, TFileSystem& files) {
  // Comes before either command, so the types are registered when a list is read or saved.
  registerdatatypes();
  if (args.size() == 2 && args[0] == "dump") return dump(args[1], files);
  if (!args.empty() && args[0] == "build") {
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // The option may stand anywhere after "build". One occurrence is removed; a second stays in
    // `rest`, makes three words with the two file names and so ends in the usage text.
    const auto option = std::find(rest.begin(), rest.end(), "--any-symbol");
    const bool anysymbol = option != rest.end();
    if (anysymbol) rest.erase(option);
    if (rest.size() == 2) return build(rest[0], rest[1], anysymbol, files);
  }
  return usage();
}

int formulacommand(const std::vector<std::string>& args) {
  if (!args.empty()) return usage();
  std::string out;
  // datalines() reads stdin to its end before the first line is handled, so no formula appears
  // while input is still being typed.
  for (const TLine& line : datalines(std::cin)) {
    auto bad = [&](const std::string& why) {
      // Prints the formulas of the lines before the bad one, then the complaint; writeout()
      // flushes, which keeps that order on a terminal.
      writeout(out);
      complain("stdin:" + std::to_string(line.number) + ": " + why);
      return 1;
    };
    std::vector<std::string> fields = splittabs(line.text);
    if (fields.size() != 4)
      return bad(ktr("tool", "expected CATION_SYMBOL<TAB>CHARGE<TAB>ANION_SYMBOL<TAB>CHARGE"));
    std::string why;
    // The fields are checked from left to right and the first fault ends the run, so one bad line
    // gives one complaint.
    auto cation = ionfield(fields[0], TField::cationsymbol, why);
    if (!cation) return bad(why);
    auto cationcharge = chargefield(fields[1], why);
    if (!cationcharge) return bad(why);
    auto anion = ionfield(fields[2], TField::anionsymbol, why);
    if (!anion) return bad(why);
    auto anioncharge = chargefield(fields[3], why);
    if (!anioncharge) return bad(why);
    out += cp1252toutf8(makeformula(*cation, *cationcharge, *anion, *anioncharge)) + "\n";
  }
  writeout(out);
  return 0;
}
