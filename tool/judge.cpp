/*
 * Judges typed answers to formula and name questions, read from standard input, against a cation
 * and an anion list. The lists and any selection are read first and go into a single judge that
 * serves the whole run. Each question line then passes through judgeline, which turns it into
 * Windows-1252 for the judge and turns the verdict back into UTF-8. The verdicts gather in one
 * string, written at the end of input or just before a malformed line stops the run.
 */
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "data/codepage.h"
#include "data/ionfiles.h"
#include "practice/judge.h"
#include "tool/commands.h"
#include "tool/common.h"

namespace {

// The subscript digits U+2080 to U+2089 as plain digits: a formula pasted from a document
// (Na₂SO₄) is the formula typed.
std::string plaindigits(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // The third byte carries the digit: E2 82 84 is subscript four, and 0x84 - 0x80 added to '0'
    // gives '4'. The size test keeps a sequence cut short at the end from being read past.
    if (utf8.compare(i, 2, "\xE2\x82") == 0 && i + 2 < utf8.size() &&
        static_cast<unsigned char>(utf8[i + 2]) >= 0x80 &&
        static_cast<unsigned char>(utf8[i + 2]) <= 0x89) {
      out += static_cast<char>('0' + (static_cast<unsigned char>(utf8[i + 2]) - 0x80));
      i += 2;
    } else {
      out += utf8[i];
    }
  }
  return out;
}

// One answer line judged, as the output line without its end.
std::string judgeline(const TJudge& judge, TAsked asked, const std::string& shown,
                      const std::string& answer) {
  // A text with a character the lists cannot hold is no pair's, and no pair's answer.
  auto shown1252 = utf8tocp1252(plaindigits(shown));
  if (!shown1252) return "unknown";
  auto answer1252 = utf8tocp1252(plaindigits(answer));
  // An answer that does not convert is judged as an empty one, so that a shown text outside the
  // lists still comes out as unknown.
  TJudgement result = judge.judge(asked, *shown1252, answer1252 ? *answer1252 : "");
  if (result.verdict == TOutcome::unknown) return "unknown";
  if (result.verdict == TOutcome::right && answer1252)
    return result.note.empty() ? "right" : "right\tnote\t" + cp1252toutf8(result.note);
  if (!answer1252) result.hint = THint::other, result.sentence.clear();
  return "wrong\t" + std::string(hintcode(result.hint)) + "\t" + cp1252toutf8(result.sentence);
}

}  // namespace

int judgecommand(const std::vector<std::string>& args, TFileSystem& files) {
  TOptions o;
  if (!readoptions(args, {"--cations", "--anions", "--limits", "--select"}, o) || !o.out.empty() ||
      o.cationfile.empty() || o.anionfile.empty() || (o.limits && o.select))
    return usage();

  registerdatatypes();
  PCollection cations, anions;
  if (auto problem = readlist(o.cationfile, cations, files)) return fail(*problem);
  if (auto problem = readlist(o.anionfile, anions, files)) return fail(*problem);
  const TNameLanguage language = listslanguage(o.cationfile, files);
  // Empty until one of the two constructors is chosen below; both branches fill it, so the
  // dereference after them holds.
  std::optional<TJudge> within;
  if (o.limits || o.select) {
    TSelection selection;
    if (auto problem = readselection(o, *cations, *anions, selection)) return fail(*problem);
    within.emplace(*cations, *anions, selection, language);
  } else {
    within.emplace(*cations, *anions, language);
  }
  const TJudge& judge = *within;
  std::string out, text;
  for (int number = 1; std::getline(std::cin, text); ++number) {
    if (number == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // Blank lines and # lines give no output, but the loop still counts them, so the number in the
    // error message is the line's place in the input.
    if (text.find_first_not_of(" \t") == std::string::npos || text[0] == '#') continue;
    const std::vector<std::string> fields = splittabs(text);
    if (fields.size() != 3 || (fields[0] != "formula" && fields[0] != "name")) {
      writeout(out);
      return fail(fill(ktr("tool",
                           "stdin:%1: expected formula<TAB>SHOWN NAME<TAB>ANSWER or "
                           "name<TAB>SHOWN FORMULA<TAB>ANSWER"),
                       {std::to_string(number)}));
    }
    const TAsked asked = fields[0] == "formula" ? TAsked::formula : TAsked::name;
    out += judgeline(judge, asked, fields[1], fields[2]) + "\n";
  }
  writeout(out);
  return 0;
}
