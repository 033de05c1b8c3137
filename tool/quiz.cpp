#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/codepage.h"
#include "data/ion.h"
#include "data/ionfiles.h"
#include "data/number.h"
#include "data/random.h"
#include "quiz/generate.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"
#include "quiz/quizfile.h"
#include "tool/commands.h"

namespace {

// An ion list as the program would draw from it; a damaged list makes no quiz.
std::optional<std::string> readlist(const std::string& file, PCollection& list,
                                    TFileSystem& files) {
  TLoadReport report = readionfile(file, list, files);
  if (report.state == TFileState::clean) return std::nullopt;
  if (report.state == TFileState::missing) return "cannot read " + file + ": no such file";
  return cp1252toutf8(report.status.message());
}

// The heading file as UTF-8 text, in the editor's lines.
std::optional<std::string> readheading(const std::string& file, std::vector<std::string>& lines) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read " + file;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return "cannot read " + file;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string bad;
  auto heading = utf8tocp1252(text, &bad);
  if (!heading && !isutf8(bad))
    return file + " is not UTF-8 text (a heading file that kelvora saved is Windows-1252: " +
           "convert it first, e.g. with iconv -f WINDOWS-1252 -t UTF-8)";
  if (!heading) return file + ": the heading holds \"" + bad + "\", which has no Windows-1252 form";
  lines = headinglines(*heading);
  return std::nullopt;
}

// A limit as the limit prompt takes it: the program's number reading, then 1 to the list's
// length.
std::optional<int> limitfield(const std::string& text, int listlength) {
  auto value = readnumber(text);
  if (!value || *value < 1 || *value > listlength) return std::nullopt;
  return *value;
}

std::optional<uint32_t> seedfield(const std::string& text) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  unsigned long long value = std::stoull(text);
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(value);
}

int make(const std::vector<std::string>& args, TFileSystem& files) {
  std::string cationfile, anionfile, headingfile, out, cationtext, aniontext;
  std::optional<uint32_t> seed;
  bool limits = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size() || !into.empty()) return false;
      into = args[++i];
      return !into.empty();
    };
    if (a == "--cations") {
      if (!value(cationfile)) return usage();
    } else if (a == "--anions") {
      if (!value(anionfile)) return usage();
    } else if (a == "--heading") {
      if (!value(headingfile)) return usage();
    } else if (a == "--limits") {
      if (limits || i + 2 >= args.size()) return usage();
      cationtext = args[++i];
      aniontext = args[++i];
      limits = true;
    } else if (a == "--seed") {
      if (seed || i + 1 >= args.size() || !(seed = seedfield(args[++i]))) return usage();
    } else if (a.rfind("--", 0) == 0 || !out.empty()) {
      return usage();
    } else {
      out = a;
    }
  }
  if (cationfile.empty() || anionfile.empty() || headingfile.empty() || !limits || out.empty())
    return usage();

  PCollection cations, anions;
  if (auto problem = readlist(cationfile, cations, files)) return fail(*problem);
  if (auto problem = readlist(anionfile, anions, files)) return fail(*problem);
  std::vector<std::string> heading;
  if (auto problem = readheading(headingfile, heading)) return fail(*problem);

  auto cationlimit = limitfield(cationtext, cations->Count());
  auto anionlimit = limitfield(aniontext, anions->Count());
  if (!cationlimit || !anionlimit)
    return fail(
        "Make sure your values are within the range of cations and anions listed!! (cations 1 "
        "to " +
        std::to_string(cations->Count()) + ", anions 1 to " + std::to_string(anions->Count()) +
        "; nothing written)");

  TCollection thequiz(10, 5), thechoices(10, 5);
  TProgramRandom clockrandom;
  std::optional<TSeededRandom> seeded;
  if (seed) seeded.emplace(*seed);
  TRandom& random = seeded ? static_cast<TRandom&>(*seeded) : clockrandom;
  TGenerated result = generatequiz(heading, *cations, *anions, *cationlimit, *anionlimit, random,
                                   thequiz, thechoices);
  if (!result) return fail(result.message + " Nothing written.");
  std::string problem = savequizfile(out, thequiz, files);
  if (!problem.empty()) return fail(cp1252toutf8(problem));
  return 0;
}

// Reads a quiz file; prints what could be read with `show`, then says what was wrong.
template <class F>
int withquiz(const std::string& file, TFileSystem& files, F&& show) {
  PCollection thequiz;
  TQuizLoad load = loadquizfile(file, thequiz, files);
  if (load.replaced) show(*thequiz);
  if (load.state == TFileState::clean) return 0;
  if (load.state == TFileState::missing) return fail("cannot read " + file + ": no such file");
  return fail(cp1252toutf8(load.problem));
}

int dump(const std::string& file, TFileSystem& files) {
  return withquiz(file, files, [](const TCollection& thequiz) {
    std::string out = "# limit " + std::to_string(thequiz.Limit) + " delta " +
                      std::to_string(thequiz.Delta) + "\n";
    thequiz.ForEach([&](const TObject* item) {
      const auto& line = static_cast<const TQuiz&>(*item);
      out += (line.sub ? "Q\t" : "-\t") + cp1252toutf8(line.letters) + "\n";
    });
    writeout(out);
  });
}

int print(const std::string& file, TFileSystem& files) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the printer's CR LF are bytes like any other
#endif
  return withquiz(file, files, [](const TCollection& thequiz) { writeout(printquiz(thequiz)); });
}

}  // namespace

int quizcommand(const std::vector<std::string>& args, TFileSystem& files) {
  registerstreamtypes();
  if (!args.empty() && args[0] == "make") return make({args.begin() + 1, args.end()}, files);
  if (args.size() == 2 && args[0] == "dump") return dump(args[1], files);
  if (args.size() == 2 && args[0] == "print") return print(args[1], files);
  return usage();
}
