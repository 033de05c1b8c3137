/*
 * Makes quizzes and class sets from ion lists, and shows, keys and exports quizzes already saved.
 * quizcommand registers the stream types, then passes the arguments after the subcommand's word to
 * its function. Helpers that check input return a message on failure and nothing on success, and
 * the subcommand hands the message to fail. make and set gather their input through readinputs,
 * while dump, key and print load their quiz through withquiz. Texts from the lists and quizzes are
 * Windows-1252 and become UTF-8 for the terminal, except in print, which writes its bytes
 * unchanged.
 */
#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ion.h"
#include "data/ionfiles.h"
#include "data/number.h"
#include "data/random.h"
#include "data/text.h"
#include "practice/resultslog.h"
#include "quiz/answerkey.h"
#include "quiz/classset.h"
#include "quiz/export.h"
#include "quiz/generate.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"
#include "quiz/quizfile.h"
#include "tool/commands.h"
#include "tool/common.h"

namespace {

// The heading file as UTF-8 text, in the editor's lines.
std::optional<std::string> readheading(const std::string& file, std::vector<std::string>& lines,
                                       TFileSystem& files) {
  // Through the file system, which refuses a folder or a device by what it is.
  std::string text;
  if (int err = readwholefile(file, text, files))
    return fill(ktr("tool", "cannot read %1: %2"), {file, cp1252toutf8(faulttext(err))});
  // U+FEFF has no Windows-1252 form, so a byte order mark left in place would make the conversion
  // below refuse the whole heading.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string bad;
  // On failure bad receives the piece that would not convert, and that piece tells two cases
  // apart: if it is not UTF-8 itself, the file is in another encoding; if it is, the file is sound
  // but holds a character the code page lacks.
  auto heading = utf8tocp1252(text, &bad);
  if (!heading && !isutf8(bad))
    return fill(ktr("tool",
                    "%1 is not UTF-8 text (a heading file that kelvora saved is Windows-1252: "
                    "convert it first, e.g. with iconv -f WINDOWS-1252 -t UTF-8)"),
                {file});
  if (!heading)
    return fill(ktr("tool", "%1: the heading holds \"%2\", which has no Windows-1252 form"),
                {file, bad});
  lines = headinglines(*heading);
  return std::nullopt;
}

// The lists, the heading and the selection a quiz is drawn from, checked as make checks
// them.
struct TQuizInputs {
  PCollection cations, anions;
  std::vector<std::string> heading;
  TSelection selection;
  // Holds the default only until readinputs asks the cation list for its language.
  TNameLanguage language = englishlists;
};

// The most missed compounds of the class's log, the first --questions of them (all of them
// without it).
std::optional<std::string> readmisses(const TOptions& o, TQuizInputs& in, TFileSystem& files) {
  std::vector<TClassMiss> misses;
  // The log is read against the lists, so both must be loaded and the language set before this
  // call.
  if (TStatus read = readclassmisses(o.missesfile, *in.cations, *in.anions, misses, files, in.language);
      !read)
    return sentence(cp1252toutf8(read.message())) + ". " + ktr("tool", "Nothing written.");
  std::vector<TPair> pairs;
  for (const TClassMiss& miss : misses) pairs.push_back(miss.pair);
  // Starts as the number of pairs, which is the answer when --questions is absent. It is taken
  // here because the pairs are moved away below.
  int questions = static_cast<int>(pairs.size());
  if (!o.questionstext.empty()) {
    if (auto problem = readquestions(o.questionstext, questions, questions))
      return *problem + " " + ktr("tool", "Nothing written.");
  }
  in.selection = TSelection::ofpairs(std::move(pairs), questions);
  return std::nullopt;
}

// The order matters: the selection and the misses both need the loaded lists, and readmisses also
// needs the language. The first problem ends the reading, and in is then only partly filled, so
// callers must not use it after a message.
std::optional<std::string> readinputs(const TOptions& o, TQuizInputs& in, TFileSystem& files) {
  if (auto problem = readlist(o.cationfile, in.cations, files)) return problem;
  if (auto problem = readlist(o.anionfile, in.anions, files)) return problem;
  if (auto problem = readheading(o.headingfile, in.heading, files)) return problem;
  in.language = listslanguage(o.cationfile, files);
  if (!o.missesfile.empty()) return readmisses(o, in, files);
  return readselection(o, *in.cations, *in.anions, in.selection, true);
}

// Exactly one of --limits, --select and (where accepted) --misses.
bool onechoice(const TOptions& o) {
  // Each choice counts as 0 or 1, so none gives 0 and two give 2, and both are turned down.
  return int(o.limits) + int(o.select) + int(!o.missesfile.empty()) == 1;
}

// The seed given, else the program's clock-seeded generator.
class TToolRandom {
 public:
  explicit TToolRandom(std::optional<uint32_t> seed) {
    if (seed) seeded.emplace(*seed);
  }
  // The cast gives both arms of the conditional the common base type, since the two generators are
  // different classes. The reference points into this object, which must outlive its use.
  TRandom& get() { return seeded ? static_cast<TRandom&>(*seeded) : clockrandom; }

 private:
  TProgramRandom clockrandom;
  std::optional<TSeededRandom> seeded;
};

// Everything is read and the quiz fully generated before the save, so a refused selection or a bad
// list leaves the output file untouched.
int make(const std::vector<std::string>& args, TFileSystem& files) {
  TOptions o;
  if (!readoptions(args,
                   {"--cations", "--anions", "--heading", "--limits", "--select", "--questions",
                    "--misses", "--seed"},
                   o) ||
      o.cationfile.empty() || o.anionfile.empty() || o.headingfile.empty() || !onechoice(o) ||
      o.out.empty())
    return usage();
  TQuizInputs in;
  if (auto problem = readinputs(o, in, files)) return fail(*problem);

  TCollection thequiz(10, 5), thechoices(10, 5);
  TToolRandom random(o.seed);
  // Fills both collections, but only thequiz is saved below.
  TGenerated result = generatequiz(in.heading, *in.cations, *in.anions, in.selection, random.get(),
                                   thequiz, thechoices, in.language);
  if (!result)
    return fail(cp1252toutf8(result.status.message()) + " " + ktr("tool", "Nothing written."));
  if (TStatus saved = savequizfile(o.out, thequiz, files); !saved)
    return fail(cp1252toutf8(saved.message()));
  return 0;
}

// Files a command would write that exist already: named, and nothing is written unless the
// teacher gave --force.
std::optional<std::string> refuseexisting(const std::vector<std::string>& names,
                                          TFileSystem& files) {
  // Joins the names that exist, with the comma before each one but the first: a.quz and b.quz give
  // "a.quz, b.quz". The count also picks the singular or plural message.
  std::string existing;
  int count = 0;
  for (const std::string& file : names)
    if (files.exists(file)) existing += (count++ ? ", " : "") + file;
  if (count == 0) return std::nullopt;
  //: %1 names the files, parted by commas.
  return fill(count == 1
                  ? ktr("tool", "%1 already exists; nothing written (--force replaces it).",
                        nullptr, count)
                  : ktr("tool", "%1 already exist; nothing written (--force replaces them).",
                        nullptr, count),
              {existing});
}

// Writes NAME-a.quz ... and lists the files written on stdout.
int set(const std::vector<std::string>& args, TFileSystem& files) {
  // All checks on the versions, the names and the existing files come before the set is made, so
  // that these refusals cost no generation and write nothing.
  TOptions o;
  if (!readoptions(args,
                   {"--cations", "--anions", "--heading", "--limits", "--select", "--questions",
                    "--versions", "--seed", "--force"},
                   o) ||
      o.cationfile.empty() || o.anionfile.empty() || o.headingfile.empty() || !onechoice(o) ||
      o.versionstext.empty() || o.out.empty())
    return usage();
  TQuizInputs in;
  if (auto problem = readinputs(o, in, files)) return fail(*problem);
  // Text that is not a number gives an empty optional, which gets the same message as a number out
  // of range; both bounds are themselves allowed.
  const std::optional<int16_t> versions = readnumber(o.versionstext);
  if (!versions || *versions < fewestversions || *versions > mostversions)
    return fail(fill(ktr("tool", "A class set has %1 to %2 versions; nothing written."),
                     {std::to_string(fewestversions), std::to_string(mostversions)}));
  const std::vector<std::string> names = classsetfiles(o.out, *versions);
  if (names.empty()) return fail(fill(ktr("tool", "%1 names no file; nothing written."), {o.out}));
  // Only the file name may not hold a space; the folders may. For "my class/test-a.quz" the search
  // starts at the slash, position 8, and passes over the space at 2. Without a slash it starts at
  // 0. The first name stands for the whole set.
  const std::size_t sep = names[0].find_last_of('/');
  if (names[0].find(' ', sep == std::string::npos ? 0 : sep) != std::string::npos)
    return fail(fill(ktr("tool", "You may not use a space in a file name!! (%1; nothing written)"),
                     {o.out}));
  if (!o.force)
    if (auto existing = refuseexisting(names, files)) return fail(*existing);

  TToolRandom random(o.seed);
  const TClassSet made =
      makeclassset(in.heading, *in.cations, *in.anions, in.selection, *versions, random.get(),
                   in.language);
  // Only a refusal gets "Nothing written." added; any other failure shows its own message alone.
  if (made.error == TSetError::refused)
    return fail(cp1252toutf8(made.status.message()) + " " + ktr("tool", "Nothing written."));
  if (!made) return fail(cp1252toutf8(made.status.message()));
  if (TStatus saved = saveclassset(made, names, files); !saved)
    return fail(cp1252toutf8(saved.message()));
  // The names are printed only after the whole set is saved, so a script that reads them never
  // gets a list from a failed save.
  std::string written;
  for (const std::string& file : names) written += file + "\n";
  writeout(written);
  return 0;
}

// Reads a quiz file; prints what could be read with `show`, then says what was wrong.
template <class F>
int withquiz(const std::string& file, TFileSystem& files, F&& show) {
  // show runs whenever the load filled the collection, even if the state is not clean. A damaged
  // quiz can therefore give output on stdout and still end in a failure, and the exit code, not
  // the presence of output, tells whether the file was whole.
  PCollection thequiz;
  TQuizLoad load = loadquizfile(file, thequiz, files);
  if (load.replaced) show(*thequiz);
  if (load.state == TFileState::clean) return 0;
  if (load.state == TFileState::missing)
    return fail(fill(ktr("tool", "cannot read %1: no such file"), {file}));
  return fail(cp1252toutf8(load.status.message()));
}

// The first line gives the collection's own sizes, so a Limit of 10 and a Delta of 5 print as "#
// limit 10 delta 5". Below it, Q marks the lines with sub set and a dash marks the others.
int dump(const std::string& file, TFileSystem& files) {
  return withquiz(file, files, [](const TCollection& thequiz) {
    std::string out = "# limit " + std::to_string(thequiz.Limit) + " delta " +
                      std::to_string(thequiz.Delta) + "\n";
    for (int i = 0; i < thequiz.Count(); ++i) {
      const TQuiz& line = *thequiz.at<TQuiz>(i);
      out += (line.sub ? "Q\t" : "-\t") + cp1252toutf8(line.letters) + "\n";
    }
    writeout(out);
  });
}

// The key against the lists as they are now: number, question, answer, tab-separated.
int key(const std::vector<std::string>& args, TFileSystem& files) {
  // In this command o.out holds the quiz file to read, not one to write.
  TOptions o;
  if (!readoptions(args, {"--cations", "--anions"}, o) || o.cationfile.empty() ||
      o.anionfile.empty() || o.out.empty())
    return usage();
  PCollection cations, anions;
  if (auto problem = readlist(o.cationfile, cations, files)) return fail(*problem);
  if (auto problem = readlist(o.anionfile, anions, files)) return fail(*problem);
  // The lambda borrows the lists and options by reference, which holds because withquiz calls it
  // before returning.
  return withquiz(o.out, files, [&](const TCollection& thequiz) {
    writeout(cp1252toutf8(
        answerkeytext(answerkey(thequiz, *cations, *anions, listslanguage(o.cationfile, files)))));
  });
}

int print(const std::string& file, TFileSystem& files) {
#ifdef _WIN32
  // In text mode Windows writes each LF as CR LF, so a CR LF in the page would come out as CR CR
  // LF. The mode must be set before the first byte is written.
  _setmode(_fileno(stdout), _O_BINARY);  // the printer's CR LF are bytes like any other
#endif
  return withquiz(file, files, [](const TCollection& thequiz) { writeout(printquiz(thequiz)); });
}

// The quizzes for a learning platform, their answers from the lists (the program's own,
// kelvora.cat and kelvora.ani here, unless others are named); lists the files written.
int exportcommand(const std::vector<std::string>& args, TFileSystem& files) {
  // The arguments are walked by hand here, since several quiz files may be named and may stand
  // between the options. An option given twice is a usage error.
  std::optional<TExportFormat> format;
  std::string cationfile = "kelvora.cat", anionfile = "kelvora.ani", out;
  // The list names start with defaults, so an empty test cannot show whether one was given; these
  // flags do that. out starts empty and needs no flag.
  bool cationsgiven = false, aniongiven = false, force = false;
  std::vector<std::string> quizzes;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that takes a value needs a following argument that is not empty.
    const bool hasvalue = i + 1 < args.size() && !args[i + 1].empty();
    if (a == "--format") {
      // The tests run from left to right, so the value is consumed only when it exists and no
      // format was set before. An unknown format leaves the optional empty and ends in the usage.
      if (format || !hasvalue || !(format = exportformat(args[++i]))) return usage();
    } else if (a == "--out") {
      if (!out.empty() || !hasvalue) return usage();
      out = args[++i];
    } else if (a == "--cations") {
      if (cationsgiven || !hasvalue) return usage();
      cationfile = args[++i];
      cationsgiven = true;
    } else if (a == "--anions") {
      if (aniongiven || !hasvalue) return usage();
      anionfile = args[++i];
      aniongiven = true;
    } else if (a == "--force") {
      if (force) return usage();
      force = true;
    } else if (a.rfind("--", 0) == 0 || a.empty()) {
      return usage();
    } else {
      quizzes.push_back(a);
    }
  }
  if (!format || quizzes.empty()) return usage();
  PCollection cations, anions;
  if (auto problem = readlist(cationfile, cations, files)) return fail(*problem);
  if (auto problem = readlist(anionfile, anions, files)) return fail(*problem);

  // Each quiz read whole, filed under its file's name.
  const TNameLanguage language = listslanguage(cationfile, files);
  // Every quiz is read before anything is written, so one bad file among several stops the export
  // with no output. Unlike withquiz, this loop accepts only a clean load.
  std::vector<TExportQuiz> read;
  for (const std::string& file : quizzes) {
    PCollection thequiz;
    TQuizLoad load = loadquizfile(file, thequiz, files);
    if (load.state == TFileState::missing)
      return fail(fill(ktr("tool", "cannot read %1: no such file"), {file}));
    //: %1 says why a quiz cannot be read.
    if (load.state != TFileState::clean)
      return fail(fill(ktr("tool", "%1; nothing written"), {cp1252toutf8(load.status.message())}));
    // The name without folder or extension: tests/acids.quz is filed as acids.
    std::string stem = std::filesystem::path(file).stem().string();
    read.push_back(
        exportable(*thequiz, *cations, *anions, utf8tocp1252(stem).value_or(stem), language));
  }
  // Each entry pairs the files to write with the quizzes that go into them. With --out there is
  // one entry holding all the quizzes; without it there is one entry for each quiz, so a.quz and
  // b.quz make two.
  std::vector<std::pair<std::vector<std::string>, std::vector<TExportQuiz>>> writes;
  if (!out.empty()) {
    std::vector<std::string> names = exportfiles(*format, out, static_cast<int>(read.size()));
    if (names.empty()) return fail(fill(ktr("tool", "%1 names no file; nothing written."), {out}));
    writes.emplace_back(std::move(names), std::move(read));
  } else {
    // Each export goes beside its quiz, with the quiz's extension replaced by the format's. The
    // quizzes are moved out of read, which must not be used after this.
    for (std::size_t i = 0; i < read.size(); ++i) {
      std::filesystem::path beside = quizzes[i];
      beside.replace_extension(std::string(exportextension(*format)));
      writes.push_back({{beside.string()}, {std::move(read[i])}});
    }
  }
  if (!force) {
    // The names of all entries are checked together before the first write, so the message lists
    // every file in the way and not just the first.
    std::vector<std::string> all;
    for (const auto& write : writes) all.insert(all.end(), write.first.begin(), write.first.end());
    if (auto existing = refuseexisting(all, files)) return fail(*existing);
  }
  std::string written;
  // The first failed save ends the loop; the list of names is written only when every entry has
  // been saved.
  for (const auto& [names, each] : writes) {
    if (TStatus saved = writeexport(*format, each, names, files); !saved)
      return fail(cp1252toutf8(saved.message()));
    for (const std::string& name : names) written += name + "\n";
  }
  writeout(written);
  return 0;
}

}  // namespace

int quizcommand(const std::vector<std::string>& args, TFileSystem& files) {
  // Comes before the dispatch so that the types are registered by the time a subcommand loads or
  // saves a quiz.
  registerstreamtypes();
  if (!args.empty() && args[0] == "make") return make({args.begin() + 1, args.end()}, files);
  if (!args.empty() && args[0] == "set") return set({args.begin() + 1, args.end()}, files);
  if (!args.empty() && args[0] == "key") return key({args.begin() + 1, args.end()}, files);
  // dump and print take exactly one file and no options; with any other count the arguments fall
  // through to the usage.
  if (args.size() == 2 && args[0] == "dump") return dump(args[1], files);
  if (args.size() == 2 && args[0] == "print") return print(args[1], files);
  if (!args.empty() && args[0] == "export")
    return exportcommand({args.begin() + 1, args.end()}, files);
  return usage();
}
