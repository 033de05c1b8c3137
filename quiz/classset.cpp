#include "quiz/classset.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "chem/formula.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ion.h"
#include "data/text.h"
#include "quiz/quiz.h"
#include "quiz/quizfile.h"

namespace {

// Draws of one version in a pass that needs its questions at numbers of their own; passes
// of that kind before a last one that settles, where it must, for a new set of questions.
constexpr int strictdraws = 500;
constexpr int strictpasses = 8;
constexpr int drawsperversion = 2000;
// Quizzes looked at by differentquizzes before it gives up counting.
constexpr long countingbudget = 200000;

// The generator reseeds its random source for every quiz; the versions of one set share
// one seeding, so that each is drawn anew and a seeded test sees one fixed set.
class TOneSeeding : public TRandom {
 public:
  explicit TOneSeeding(TRandom& source) : source(source) {}
  int next(int n) override { return source.next(n); }
  void seedfromclock() override {}

 private:
  TRandom& source;
};

// The next `pick.size()` of 0 .. n-1 in increasing order, in lexicographic order.
bool nextcombination(std::vector<int>& pick, int n) {
  const int m = static_cast<int>(pick.size());
  for (int i = m - 1; i >= 0; --i) {
    if (pick[static_cast<std::size_t>(i)] < n - m + i) {
      ++pick[static_cast<std::size_t>(i)];
      for (int j = i + 1; j < m; ++j)
        pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
      return true;
    }
  }
  return false;
}

// A quiz's questions as a set: their texts, sorted, one a line.
std::string questionset(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  std::string out;
  for (const std::string& text : texts) out += text + "\n";
  return out;
}

std::vector<std::string> questiontexts(const TCollection& thequiz) {
  std::vector<std::string> texts;
  for (int i = 0; i < thequiz.Count(); ++i)
    if (const TQuiz& line = *thequiz.at<TQuiz>(i); line.sub) texts.push_back(line.letters);
  return texts;
}

std::string toofewmessage(const TSelection& selection, int allowed, int count) {
  // "1 different version" and "2 different versions" are two sources, each with its plurals.
  const bool one = allowed == 1;
  const std::string text =
      selection.origin == TSelectionOrigin::highest
          ? (one ? ktr("quiz",
                       "These highest cation and anion numbers allow only %n different version, "
                       "not %1. Choose larger numbers or fewer versions; nothing was made.",
                       nullptr, allowed)
                 : ktr("quiz",
                       "These highest cation and anion numbers allow only %n different versions, "
                       "not %1. Choose larger numbers or fewer versions; nothing was made.",
                       nullptr, allowed))
      : one ? ktr("quiz",
                  "This selection allows only %n different version, not %1. Choose more ions, "
                  "more questions or fewer versions; nothing was made.",
                  nullptr, allowed)
            : ktr("quiz",
                  "This selection allows only %n different versions, not %1. Choose more ions, "
                  "more questions or fewer versions; nothing was made.",
                  nullptr, allowed);
  return fill(ansitext(text), {std::to_string(count)});
}

TClassSet refusedset(TSetError error, TStatus why, int allowed = 0) {
  TClassSet set;
  set.error = error;
  set.status = std::move(why);
  set.allowed = allowed;
  return set;
}

enum class TDraw { made, stuck, refused };

// Draws the versions in turn into `set`. A version is drawn up to `strict` times for one
// whose questions stand at numbers no earlier version used, then up to `loose` times for
// one whose set of questions is only new. Stuck: some version found neither (set then
// says so as toofew).
TDraw drawset(const std::vector<std::string>& heading, const TCollection& cations,
              const TCollection& anions, const TSelection& selection, int count, TRandom& draws,
              int strict, int loose, TClassSet& set, TNameLanguage language) {
  set.ownnumbers = true;
  std::unordered_set<std::string> sets;
  std::vector<std::unordered_set<std::string>> atnumber;  // texts asked at each number
  for (int version = 0; version < count; ++version) {
    std::vector<std::string> lines = heading;
    if (lines.empty()) lines.emplace_back();  // as the generator makes an empty heading
    lines.push_back(versionline(version));
    bool found = false;
    for (int attempt = 0; attempt < strict + loose && !found; ++attempt) {
      auto thequiz = std::make_unique<TCollection>(10, 5);
      TCollection thechoices(10, 5);
      TGenerated made =
          generatequiz(lines, cations, anions, selection, draws, *thequiz, thechoices, language);
      if (!made) {
        set = refusedset(TSetError::refused, made.status);
        return TDraw::refused;
      }
      const std::vector<std::string> texts = questiontexts(*thequiz);
      if (atnumber.empty()) atnumber.resize(texts.size());
      if (sets.count(questionset(texts))) continue;
      bool shared = false;
      for (std::size_t k = 0; k < texts.size(); ++k) shared = shared || atnumber[k].count(texts[k]);
      if (shared && attempt < strict) continue;
      set.ownnumbers = set.ownnumbers && !shared;
      sets.insert(questionset(texts));
      for (std::size_t k = 0; k < texts.size(); ++k) atnumber[k].insert(texts[k]);
      set.versions.push_back(std::move(thequiz));
      set.made.push_back(made);
      found = true;
    }
    if (!found) {
      // Without the loose draws: the caller tries again. With them: only when counting
      // gave up on lists that repeat themselves beyond reason.
      set = refusedset(TSetError::toofew,
                       TStatus::failure(toofewmessage(selection, version, count)), version);
      return TDraw::stuck;
    }
  }
  return TDraw::made;
}

}  // namespace

std::string versionline(int version) {
  return fill(ansitext(ktr("quiz", "Version %1")),
              {std::string(1, static_cast<char>('A' + version))});
}

int differentquizzes(const TCollection& cations, const TCollection& anions,
                     const TSelection& selection, int atmost, TNameLanguage language) {
  const TSelection s = selection.within(cations.Count(), anions.Count());
  const int m = s.questions;
  if (s.cations.empty() || s.anions.empty() || atmost < 1 || m < 1 || m > s.mostquestions())
    return 0;
  const int formulas = m / 2;
  const auto size = static_cast<std::size_t>(m);
  std::unordered_set<std::string> seen;
  long budget = countingbudget;
  // Which pairs ask for a formula, each choice once, over one set of pairs in order; true
  // when counting is to stop.
  auto assignments = [&](const std::vector<TPair>& pairs) {
    std::vector<char> asksformula(size, 0);
    std::fill_n(asksformula.begin(), formulas, 1);
    do {
      std::vector<std::string> texts;
      texts.reserve(size);
      for (std::size_t j = 0; j < size; ++j) {
        const Tion& cation = *cations.at<Tion>(pairs[j].cation);
        const Tion& anion = *anions.at<Tion>(pairs[j].anion);
        texts.push_back(asksformula[j] ? compoundname(cation, anion, language)
                                        : makeformula(cation, anion));
      }
      seen.insert(questionset(std::move(texts)));
      if (static_cast<int>(seen.size()) >= atmost || --budget == 0) return true;
    } while (std::prev_permutation(asksformula.begin(), asksformula.end()));
    return false;
  };
  std::vector<TPair> pairs(size);
  if (m <= s.distinctquestions()) {
    // Every choice of cations, of anions and of their pairing: what a quiz can be, before
    // texts that coincide are merged.
    const int c = static_cast<int>(s.cations.size());
    const int a = static_cast<int>(s.anions.size());
    std::vector<int> cationpick(size), anionpick(size);
    std::iota(cationpick.begin(), cationpick.end(), 0);
    do {
      std::iota(anionpick.begin(), anionpick.end(), 0);
      do {
        std::vector<int> pairing = anionpick;
        do {
          for (std::size_t j = 0; j < size; ++j)
            pairs[j] = {s.cations[static_cast<std::size_t>(cationpick[j])],
                        s.anions[static_cast<std::size_t>(pairing[j])]};
          if (assignments(pairs)) return atmost;
        } while (std::next_permutation(pairing.begin(), pairing.end()));
      } while (nextcombination(anionpick, a));
    } while (nextcombination(cationpick, c));
    return static_cast<int>(seen.size());
  }
  // Ions asked more than once, or given pairs: every set of m of the pairs it may ask.
  std::vector<TPair> candidates;
  if (s.origin == TSelectionOrigin::pairs) {
    candidates.assign(s.pairs.begin(), s.pairs.begin() + m);
  } else {
    for (int cation : s.cations)
      for (int anion : s.anions) candidates.push_back({cation, anion});
  }
  std::vector<int> pick(size);
  std::iota(pick.begin(), pick.end(), 0);
  do {
    for (std::size_t j = 0; j < size; ++j) pairs[j] = candidates[static_cast<std::size_t>(pick[j])];
    if (assignments(pairs)) return atmost;
  } while (nextcombination(pick, static_cast<int>(candidates.size())));
  return static_cast<int>(seen.size());
}

TClassSet makeclassset(const std::vector<std::string>& heading, const TCollection& cations,
                       const TCollection& anions, const TSelection& selection, int count,
                       TRandom& random, TNameLanguage language) {
  if (count < fewestversions || count > mostversions)
    return refusedset(
        TSetError::count,
        TStatus::failure(fill(ansitext(ktr("quiz", "A class set has %1 to %2 versions.")),
                              {std::to_string(fewestversions), std::to_string(mostversions)})));
  const TSelection within = selection.within(cations.Count(), anions.Count());
  // A selection the generator refuses is refused with its message, below.
  if (!within.cations.empty() && !within.anions.empty() && within.questions >= 1 &&
      within.questions <= within.mostquestions()) {
    const int allowed = differentquizzes(cations, anions, selection, count, language);
    if (allowed < count)
      return refusedset(TSetError::toofew,
                        TStatus::failure(toofewmessage(selection, allowed, count)), allowed);
  }

  random.seedfromclock();
  TOneSeeding draws(random);
  // A whole set drawn again can succeed where one version could not, after the earlier
  // versions took the texts it needed at some number.
  for (int pass = 0; pass < strictpasses; ++pass) {
    TClassSet set;
    const TDraw drawn =
        drawset(heading, cations, anions, selection, count, draws, strictdraws, 0, set, language);
    if (drawn != TDraw::stuck) return set;
  }
  TClassSet set;
  drawset(heading, cations, anions, selection, count, draws, drawsperversion, drawsperversion, set,
          language);
  return set;
}

std::vector<std::string> classsetfiles(std::string_view path, int count) {
  const std::size_t sep = lastseparator(path);
  const std::string_view dir = sep == std::string_view::npos ? "" : path.substr(0, sep + 1);
  std::string_view name = sep == std::string_view::npos ? path : path.substr(sep + 1);
  name = name.substr(0, name.rfind('.'));
  // Six characters and "-a" make the eight; a character of a UTF-8 name is not split.
  std::size_t end = 0;
  for (int characters = 0; end < name.size(); ++end) {
    const auto byte = static_cast<unsigned char>(name[end]);
    if ((byte & 0xC0) != 0x80 && ++characters > 6) break;
  }
  name = name.substr(0, end);
  std::vector<std::string> files;
  if (name.empty()) return files;
  for (int version = 0; version < count; ++version)
    files.push_back(std::string(dir) + std::string(name) + "-" + static_cast<char>('a' + version) +
                    ".quz");
  return files;
}

TStatus saveclassset(const TClassSet& set, const std::vector<std::string>& files,
                     TFileSystem& filesystem) {
  for (std::size_t i = 0; i < set.versions.size() && i < files.size(); ++i) {
    if (TStatus saved = savequizfile(files[i], *set.versions[i], filesystem); !saved) return saved;
  }
  return TStatus::success();
}

namespace {
std::string_view basename(std::string_view path) {
  const std::size_t sep = lastseparator(path);
  return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

// Whether `files` are consecutive versions of `all` (two or more).
bool isrun(const std::vector<std::string>& files, const std::vector<std::string>& all) {
  if (files.size() < 2) return false;
  const auto first = std::find(all.begin(), all.end(), files.front());
  if (first == all.end() || static_cast<std::size_t>(all.end() - first) < files.size())
    return false;
  return std::equal(files.begin(), files.end(), first);
}

std::string named(const std::vector<std::string>& files, const std::vector<std::string>& all) {
  if (files.empty()) return {};
  if (files.size() == 1) return std::string(basename(files.front()));
  if (isrun(files, all))
    return fill(ansitext(ktr("quiz", "%1 to %2", "a run of files: qu-a.quz to qu-d.quz")),
                {basename(files.front()), basename(files.back())});
  // A list of names: "a, b and c".
  std::string out(basename(files[0]));
  for (std::size_t i = 1; i < files.size(); ++i)
    out = fill(i + 1 == files.size()
                   ? ansitext(ktr("quiz", "%1 and %2", "the last two of a list of files"))
                   : ansitext(ktr("quiz", "%1, %2", "two of a list of files")),
               {out, basename(files[i])});
  return out;
}
}  // namespace

bool classsetnamecut(std::string_view path) {
  std::string_view name = basename(path);
  name = name.substr(0, name.rfind('.'));
  std::size_t characters = 0;
  for (const char c : name)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters > 6;
}

std::string filesnamed(const std::vector<std::string>& files) {
  return named(files, files);
}

std::string classsetnotice(std::string_view path, const std::vector<std::string>& files) {
  return fill(
      classsetnamecut(path)
          ? ansitext(ktr("quiz", "The class set is saved as %1: names are cut to 6 characters."))
          : ansitext(ktr("quiz", "The class set is saved as %1.")),
      {filesnamed(files)});
}

std::string classsetoverwrite(const std::vector<std::string>& existing,
                              const std::vector<std::string>& all) {
  const bool one = existing.size() == 1;
  return fill(one ? ansitext(ktr("quiz", "%1 already exists. Overwrite it?"))
                  : ansitext(ktr("quiz", "%1 already exist. Overwrite them?")),
              {named(existing, all)});
}
