/*
 * Times the making of a quiz against a slower reference at the same sizes, and the saving and
 * loading of a full list of ions. Cation and anion lists are built once and shared by the
 * benchmarks, which pass one scratch file between saving, loading and the clean-up in main. The
 * reporter gathers each run's time by benchmark name and size as results come in, then divides
 * reference by generate once the runs are over. That pairing needs both benchmarks to run the same
 * sizes under the names it looks up.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "chem/formula.h"
#include "data/datafile.h"
#include "data/filesystem.h"
#include "data/ion.h"
#include "data/ionfiles.h"
#include "data/random.h"
#include "quiz/generate.h"
#include "quiz/quiz.h"

namespace {

// The largest quiz a collection holds under a one-line heading: 7 + 3 x 5457 = 16378 lines.
constexpr int largestquiz = 5457;

// Names are numbered and so differ, while symbols repeat every 8 ions and charges every 6, so the
// same symbol and charge come back together after 24. For i = 7 and prefix "Cation" the ion is
// "Cation8", Cr2O7, charge 2.
PCollection ionlist(int n, const char* prefix) {
  static const char* const symbols[] = {"Na", "Ca", "Al", "NH4", "SO4", "PO4", "O", "Cr2O7"};
  auto list = std::make_unique<TCollection>(newlistlimit, newlistdelta);
  for (int i = 0; i < n; ++i) {
    const bool inserted = list->Insert(std::make_unique<Tion>(
        prefix + std::to_string(i + 1), symbols[i % 8], static_cast<int16_t>(i % 6 + 1)));
    // A refused insert ends the program, so a list that is returned holds exactly n ions.
    if (!inserted) std::abort();
  }
  return list;
}

// Built at the first call and kept until the program ends.
const TCollection& cations() {
  static PCollection list = ionlist(MaxCollectionSize, "Cation");
  return *list;
}
const TCollection& anions() {
  static PCollection list = ionlist(MaxCollectionSize, "Anion");
  return *list;
}

// The generation as first written: each draw retried until a linear search of the used
// pairs finds no pair with that cation (then that anion). Kept as the reference.
void referencegenerate(const std::vector<std::string>& heading, const TCollection& cations,
                       const TCollection& anions, int cationlimit, int anionlimit, TRandom& random,
                       TCollection& thequiz, TCollection& thechoices) {
  auto append = [&](std::string_view letters, bool sub) {
    if (!thequiz.Insert(std::make_unique<TQuiz>(letters, sub))) std::abort();
  };
  thequiz.FreeAll();
  thechoices.FreeAll();
  random.seedfromclock();
  for (const std::string& line : heading) append(line, false);
  append(blankline, false);
  append(formulatitle, false);
  append(blankline, false);
  const int mostquestions = std::min(cationlimit, anionlimit);
  int count = 1;
  // Draws one unused cation and one unused anion, and records the pair only when both are found.
  // The two tests capture the choices by reference, so each retry is compared with the number just
  // drawn. With limits of 40 the last draw finds 39 numbers taken and must hit the one left; more
  // draws than the smaller limit would never end.
  auto draw = [&]() -> std::pair<const Tion*, const Tion*> {
    int cationchoice, anionchoice;
    auto catmatches = [&](const TObject* r) {
      return static_cast<const TChosen*>(r)->cation == cationchoice;
    };
    auto anmatches = [&](const TObject* r) {
      return static_cast<const TChosen*>(r)->anion == anionchoice;
    };
    do cationchoice = random.next(cationlimit);
    while (thechoices.FirstThat(catmatches));
    do anionchoice = random.next(anionlimit);
    while (thechoices.FirstThat(anmatches));
    if (!thechoices.Insert(std::make_unique<TChosen>(static_cast<int16_t>(cationchoice),
                                                     static_cast<int16_t>(anionchoice))))
      std::abort();
    return {cations.at<Tion>(cationchoice), anions.at<Tion>(anionchoice)};
  };
  // Half of the questions, rounded down, show a name: 2728 of 5457. `count` is not reset, so the
  // second loop goes on from 2729 and takes the other 2729.
  for (; count <= mostquestions / 2; ++count) {
    auto [c, a] = draw();
    append(compoundname(*c, *a), true);
    append(blankline, false);
    append(blankline, false);
  }
  append(blankline, false);
  append(nametitle, false);
  append(blankline, false);
  for (; count <= mostquestions; ++count) {
    auto [c, a] = draw();
    append(makeformula(*c, *a), true);
    append(blankline, false);
    append(blankline, false);
  }
}

void generate(benchmark::State& state) {
  const int limit = static_cast<int>(state.range(0));
  TSeededRandom random(1);
  TCollection thequiz(10, 5), thechoices(10, 5);
  for (auto _ : state) {
    TGenerated result =
        generatequiz({"Heading"}, cations(), anions(), TSelection::highest(limit, limit), random,
                     thequiz, thechoices);
    if (!result) state.SkipWithError(result.status.message().c_str());
    // Makes the compiler treat the finished quiz as used, so the work that built it cannot be
    // optimised away.
    benchmark::DoNotOptimize(thequiz.items.data());
  }
  // An item is one question, since equal limits give a quiz of `limit` questions.
  state.SetItemsProcessed(state.iterations() * limit);
}

void reference(benchmark::State& state) {
  const int limit = static_cast<int>(state.range(0));
  TSeededRandom random(1);
  TCollection thequiz(10, 5), thechoices(10, 5);
  for (auto _ : state) {
    referencegenerate({"Heading"}, cations(), anions(), limit, limit, random, thequiz, thechoices);
    benchmark::DoNotOptimize(thequiz.items.data());
  }
  state.SetItemsProcessed(state.iterations() * limit);
}

// One list of sizes for both benchmarks, because the ratio is printed just for sizes that both
// have run.
#define QUIZSIZES Arg(40)->Arg(400)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(largestquiz)
BENCHMARK(generate)->QUIZSIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(reference)->QUIZSIZES->Unit(benchmark::kMicrosecond);

// The random part of the name is drawn once per process, so later calls meet the same file, while
// two runs at the same time are unlikely to share one.
std::filesystem::path scratchfile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("kelvora-bench-" + std::to_string(std::random_device{}()) + ".cat");
  return file;
}

void saveions(benchmark::State& state) {
  for (auto _ : state) {
    std::string problem =
        writeobjectfile(scratchfile(), &cations(), {}, defaultfilesystem()).message();
    if (!problem.empty()) state.SkipWithError(problem.c_str());
  }
  state.SetItemsProcessed(state.iterations() * cations().Count());
  state.SetBytesProcessed(state.iterations() * (8 + cations().Count() * ionrecordsize));
}
BENCHMARK(saveions)->Unit(benchmark::kMillisecond);

void loadions(benchmark::State& state) {
  // Writes the file before the timed loop, so this benchmark also works when a filter leaves
  // saveions out.
  if (!writeobjectfile(scratchfile(), &cations(), {}, defaultfilesystem()).ok())
    state.SkipWithError("cannot save");
  for (auto _ : state) {
    // A fresh list each time; its destruction falls inside the measured loop too.
    PCollection list;
    TLoadReport report = readionfile(scratchfile(), list, defaultfilesystem());
    // A partial read would look like a fast one, so it is reported as an error instead of a time.
    if (report.state != TFileState::clean || list->Count() != MaxCollectionSize)
      state.SkipWithError("the list did not read back whole");
    benchmark::DoNotOptimize(list.get());
  }
  state.SetItemsProcessed(state.iterations() * cations().Count());
  state.SetBytesProcessed(state.iterations() * (8 + cations().Count() * ionrecordsize));
}
BENCHMARK(loadions)->Unit(benchmark::kMillisecond);

// The console report, then how many times slower the reference is at each size.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Aggregates such as means, and failed runs, are left out. The argument text "400" becomes the
    // key 400; saveions and loadions have no argument and land under 0, which Finalize does not
    // look up. With repetitions the last run's time stays.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        times[run.run_name.function_name][std::atoi(run.run_name.args.c_str())] =
            run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nreference / generate, same quiz size:\n");
    // The two names must match the functions given to BENCHMARK. Both use the same time unit, so
    // it cancels: 900 against 30 prints 30.0 times.
    for (const auto& [size, fast] : times["generate"]) {
      auto slow = times["reference"].find(size);
      // A filter may have left out the reference for this size, and a time of zero cannot be
      // divided by.
      if (slow == times["reference"].end() || fast <= 0) continue;
      std::printf("  limits %5d x %-5d %10.1f times\n", size, size, slow->second / fast);
    }
  }

 private:
  // Benchmark name, then quiz size, then time per iteration.
  std::map<std::string, std::map<int, double>> times;
};

}  // namespace

int main(int argc, char** argv) {
  registerstreamtypes();
  benchmark::Initialize(&argc, argv);
  // Initialize has already taken the flags it knows out of argv, so whatever is left is a mistake
  // on the command line.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Removing a file that was never written is no error here, so this also holds when neither file
  // benchmark ran.
  std::filesystem::remove(scratchfile());
  return 0;
}
