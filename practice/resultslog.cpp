/*
 * Writes practice results to a tab-separated UTF-8 log and reads them back to count what a class
 * missed. An append locks the file, checks its header and adds one line; reading sorts the lines
 * into rows and the numbers of bad lines. readclassmisses() passes those rows to classmisses(),
 * which looks the names up in the current lists. resultsline() and readresults() must agree on the
 * six fields, their order and the separators, so they have to be changed together.
 */
#include "practice/resultslog.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "chem/formula.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/filesystem.h"
#include "data/ion.h"
#include "data/ownfile.h"

namespace fs = std::filesystem;

namespace {

// How long an append waits for the lock another program's append holds: an append takes
// milliseconds, so only a program stopped in the middle of one holds it this long.
constexpr int lockwaitms = 20000;

// Takes the text up to its first null character, or all of it. Tabs and line ends become blanks
// because they separate fields and entries: a name typed with a tab would otherwise make seven
// fields, and the reader would count the line as bad.
std::string field(std::string_view cp1252) {
  std::string text = cp1252toutf8(cp1252.substr(0, cp1252.find('\0')));
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

// Gives 0 or the error code. A read that fills less than the buffer is taken as the end of the
// file, so TFile::read must not return short before that.
int readall(TFile& file, std::string& out) {
  out.clear();
  char buffer[65536];
  for (;;) {
    int err = 0;
    const std::size_t got = file.read(buffer, sizeof buffer, err);
    out.append(buffer, got);
    if (err) return err;
    if (got < sizeof buffer) return 0;
  }
}

// Where the entries start after the header line, or npos when the text does not begin
// with it. A spreadsheet that saved the log again may have put a byte order mark before it
// and CR LF after it.
std::size_t afterheader(std::string_view text) {
  std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  if (text.substr(at, resultsheader.size()) != resultsheader) return std::string_view::npos;
  // The header matched, so `at` is at most the text's size and the substr calls below cannot
  // throw. A header with no line end right after it is refused.
  at += resultsheader.size();
  if (text.substr(at, 2) == "\r\n") return at + 2;
  if (text.substr(at, 1) == "\n") return at + 1;
  return std::string_view::npos;
}

std::string twodigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Tries again while another program holds the lock, with pauses of 1, 2, 4, 8, 16, 32 and then 50
// ms each. Only the pauses are added up; once they reach lockwaitms, EWOULDBLOCK is returned,
// which the caller reports in words of its own.
int waitforlock(TFile& file) {
  int waited = 0;
  for (int pause = 1;; pause = std::min(pause * 2, 50)) {
    const int err = file.lock();
    // Where files cannot be locked, appends of one small write each still do not mix.
    if (err == 0 || err == ENOLCK) return 0;
    if (err != EWOULDBLOCK || waited >= lockwaitms) return err;
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    waited += pause;
  }
}

// Gives one part more than there are separators, so empty text makes one empty part and a trailing
// tab an empty last field. REQUIRES: `separator` is not empty, or the loop would never end.
std::vector<std::string> splitby(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + separator.size());
  }
}

bool readcount(const std::string& text, int& value) {
  // Nine digits at most keep std::stoi within a 32-bit int: 999999999 fits, while ten digits might
  // not. A sign or a blank is refused too.
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  value = std::stoi(text);
  return true;
}

}  // namespace

std::string isotime(const TDateTime& t) {
  char text[64];
  // The strings from twodigits() are temporaries that live until the end of this statement, so
  // their c_str() pointers hold for the call.
  std::snprintf(text, sizeof text, "%04d-%s-%sT%s:%s:%s", t.year, twodigits(t.month).c_str(),
                twodigits(t.day).c_str(), twodigits(t.hour).c_str(), twodigits(t.minute).c_str(),
                twodigits(t.second).c_str());
  return text;
}

// With no misses the line still has its last tab, so it splits into six fields, the sixth empty.
std::string resultsline(const TResultsEntry& entry) {
  std::string missed;
  for (const std::string& name : entry.missed)
    missed += (missed.empty() ? "" : std::string(missedseparator)) + field(name);
  return isotime(entry.time) + "\t" + field(entry.firstname) + "\t" + field(entry.lastname) + "\t" +
         std::to_string(entry.right) + "\t" + std::to_string(entry.tried) + "\t" + missed + "\n";
}

TStatus appendresults(const fs::path& file, const TResultsEntry& entry, TFileSystem& files) {
  // The window shows the message: the name as the program's text, not the system's bytes.
  const std::string name = pathtext(file);
  // Left with its %1 and %2 open, since withinfolder() is handed it as a pattern and failed()
  // fills it for each error.
  const std::string cannot = ansitext(ktr("practice", "cannot add to the results log %1: %2"));
  auto failed = [&](int err) {
    return TStatus::failure(
        fill(cannot, {name, err == ENOSPC ? ansitext(ktr("practice", "the disk is full"))
                                          : faulttext(err)}),
        err, file);
  };
  // The log is the program's own file, so no link takes the line out of its folder.
  if (TStatus own = withinfolder(file.parent_path(), file, cannot, files); !own) return own;
  std::unique_ptr<TFile> log;
  // A log removed or replaced while this append waited for it is opened again, so the line
  // goes to the file that has the name.
  for (int tries = 0;; ++tries) {
    int err = 0;
    log = files.openappend(file, err);
    if (!log) return failed(err);
    if (int e = waitforlock(*log)) {
      log->close(false);
      return e == EWOULDBLOCK
                 ? TStatus::failure(fill(ansitext(ktr("practice",
                                                      "cannot add to the results log %1: another "
                                                      "program keeps it locked")),
                                         {name}),
                                    e, file)
                 : failed(e);
    }
    // The name is checked only after the lock is held, because the file may have been replaced
    // during the wait. Tries 0 to 3 make at most four opens, and the fourth is used without
    // another round.
    if (log->named(file) || tries == 3) break;
    log->close(false);
  }

  std::string old;
  // Read under the lock: two programs that both found a new log empty before locking would each
  // write a header.
  if (int err = readall(*log, old)) {
    log->close(false);
    return TStatus::failure(
        fill(ansitext(ktr("practice", "cannot read %1: %2")), {name, faulttext(err)}), err, file);
  }
  std::string bytes;
  if (old.empty()) {
    bytes = std::string(resultsheader) + "\n";
  } else if (afterheader(old) == std::string::npos) {
    log->close(false);
    return TStatus::failure(fill(ansitext(ktr("practice",
                                              "%1 is not a results log (its first line is not "
                                              "\"%2\" with tabs): nothing was added")),
                                 {name, resultsheader}),
                            0, file);
  } else if (old.back() != '\n') {
    bytes = "\n";  // ends a line that an append cut short
  }
  bytes += resultsline(entry);

  int err = 0;
  // Header or missing line end and the entry go out in one write, which is what waitforlock()
  // relies on where files cannot be locked.
  log->write(bytes.data(), bytes.size(), err);
  if (err) {
    log->close(false);
    return failed(err);
  }
  // An error that shows only at closing fails the append too, so success is not reported too
  // early.
  if (int e = log->close(true)) return failed(e);
  return {};
}

// Fails only when the file cannot be read or lacks the header. A line that is no result does not
// stop the reading: its number goes to `badlines` and the rest are still read.
TStatus readresults(const fs::path& file, TResultsLog& log, TFileSystem& files) {
  log = {};
  const std::string name = pathtext(file);
  int err = 0;
  std::unique_ptr<TFile> in = files.openread(file, err);
  if (!in)
    return TStatus::failure(
        fill(ansitext(ktr("practice", "cannot read %1: %2")), {name, faulttext(err)}), err, file);
  std::string text;
  err = readall(*in, text);
  in->close(false);
  if (err)
    return TStatus::failure(
        fill(ansitext(ktr("practice", "cannot read %1: %2")), {name, faulttext(err)}), err, file);
  const std::size_t start = afterheader(text);
  if (start == std::string::npos)
    return TStatus::failure(fill(ansitext(ktr("practice",
                                              "%1 is not a results log (its first line is not "
                                              "\"%2\" with tabs)")),
                                 {name, resultsheader}),
                            0, file);

  std::vector<std::string> lines = splitby(std::string_view(text).substr(start), "\n");
  // The line end of the last entry leaves one empty part, which is no line. Any other empty line
  // stays and is counted as bad.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> fields = splitby(line, "\t");
    TResultsRow row;
    if (fields.size() == 6 && readcount(fields[3], row.right) && readcount(fields[4], row.tried) &&
        row.right <= row.tried) {
      row.time = fields[0];
      row.firstname = fields[1];
      row.lastname = fields[2];
      // Splitting an empty field would give one empty name, so a row without misses is left with
      // an empty list.
      if (!fields[5].empty()) row.missed = splitby(fields[5], missedseparator);
      log.rows.push_back(std::move(row));
    } else {
      log.badlines.push_back(static_cast<int>(i) + 2);
    }
  }
  return {};
}

std::vector<TClassMiss> classmisses(const TResultsLog& log, const TCollection& cations,
                                    const TCollection& anions, TNameLanguage language) {
  const TCompoundIndex index(cations, anions, language);
  std::vector<TClassMiss> out;
  for (const TResultsRow& row : log.rows) {
    for (const std::string& missed : row.missed) {
      const std::optional<std::string> name = utf8tocp1252(missed);
      if (!name) continue;  // no list spells a name Windows-1252 cannot hold
      // When several pairs share a name, the first stands for them all, so that name is counted in
      // one place. A name the current lists no longer make gives no pair and is passed over.
      const std::vector<TPair> pairs = index.withname(*name);
      if (pairs.empty()) continue;
      auto same = std::find_if(out.begin(), out.end(),
                               [&](const TClassMiss& m) { return m.pair == pairs.front(); });
      if (same == out.end()) {
        const TPair pair = pairs.front();
        out.push_back(
            {pair, compoundname(*cations.at<Tion>(pair.cation), *anions.at<Tion>(pair.anion),
                                     language),
             0});
        // push_back may have moved the elements, so the iterator is taken anew before the count
        // goes from 0 to 1.
        same = out.end() - 1;
      }
      ++same->times;
    }
  }
  // Most missed first; equal counts keep the order in which they first appear in the log, so
  // counts of 1, 3, 1 come out as the second, the first, the third.
  std::stable_sort(out.begin(), out.end(),
                   [](const TClassMiss& a, const TClassMiss& b) { return a.times > b.times; });
  return out;
}

// Stricter than readresults(): a single bad line refuses the whole log, and the message names the
// first one. `misses` is cleared at the start and filled only by the last step, so it is empty
// after every failure.
TStatus readclassmisses(const fs::path& file, const TCollection& cations, const TCollection& anions,
                        std::vector<TClassMiss>& misses, TFileSystem& files,
                        TNameLanguage language) {
  misses.clear();
  const std::string name = pathtext(file);
  TResultsLog log;
  if (TStatus read = readresults(file, log, files); !read)
    return TStatus::failure(read.message(), read.code(), file);
  if (!log.badlines.empty())
    return TStatus::failure(fill(ansitext(ktr("practice", "%1 is damaged: line %2 is no practice "
                                                          "result")),
                                 {name, std::to_string(log.badlines.front())}),
                            0, file);
  // Tested apart from the empty result below, so that a log without misses and one whose compounds
  // have left the lists get different messages.
  bool anymissed = false;
  for (const TResultsRow& row : log.rows) anymissed = anymissed || !row.missed.empty();
  if (!anymissed)
    return TStatus::failure(
        fill(ansitext(ktr("practice", "%1 holds no missed compound to make a quiz of")), {name}),
        0, file);
  misses = classmisses(log, cations, anions, language);
  if (misses.empty())
    return TStatus::failure(
        fill(
            ansitext(ktr("practice",
                         "none of the compounds missed in %1 can be made from the lists any more")),
            {name}),
        0, file);
  return {};
}
