// The main window's commands on full lists (16380 cations and 16380 anions) and on the
// default lists, on the scripted screen: start, paint, scroll to the last row, Sort against
// the exchange sort it replaced, a refused Add, practice questions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/symbolwindow.h"
#include "bench/lists.h"
#include "data/random.h"
#include "ions/paintions.h"
#include "platform/scripted/scripted.h"
#include "practice/practice.h"
#include "practice/tests/quietsteps.h"

namespace {

// The sort as first written: neighbours exchanged while the first is greater, pass after
// pass, O(n^2). Kept here only, as the reference.
void exchangesort(TCollection& list) {
  auto greater = [](const PObject& a, const PObject& b) {
    const std::string& x = static_cast<const Tion*>(a.get())->name;
    const std::string& y = static_cast<const Tion*>(b.get())->name;
    return std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), [](char p, char q) {
      return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
    });
  };
  const std::size_t n = list.items.size();
  for (std::size_t end = n; end > 1; --end) {
    bool swapped = false;
    for (std::size_t i = 1; i < end; ++i)
      if (greater(list.items[i - 1], list.items[i])) {
        std::swap(list.items[i - 1], list.items[i]);
        swapped = true;
      }
    if (!swapped) break;
  }
}

struct TScreen {
  TScriptedPlatform screen;
  TProgramRandom random;
  std::unique_ptr<TSymbolWindow> window;
  explicit TScreen(const std::filesystem::path& folder) {
    registerdatatypes();
    window =
        std::make_unique<TSymbolWindow>(nullptr, kelvoratitle, folder, defaultfilesystem(), random);
    if (!window->create()) std::abort();
    window->show(sw_shownormal);
  }
  TScriptedCanvas paint() { return screen.paint(*window, {}, TPageRect{0, 0, 640, 480}); }
};

const std::filesystem::path& folderof(int64_t full) {
  return full ? benchlists::fullfolder() : benchlists::defaultfolder();
}

void start(benchmark::State& state) {
  for (auto _ : state) {
    TScreen s(folderof(state.range(0)));
    benchmark::DoNotOptimize(s.window.get());
  }
}
BENCHMARK(start)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void paint(benchmark::State& state) {
  TScreen s(folderof(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(s.paint().drawn.size());
}
BENCHMARK(paint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void scrolltolastrow(benchmark::State& state) {
  TScreen s(folderof(1));
  TRecordingCanvas measure;
  measure.area = {};  // nothing drawn: the bottom only
  const int lastrow =
      paintionlists(measure, s.window->ionlists().cations(), s.window->ionlists().anions()) - 17;
  s.paint();
  for (auto _ : state) {
    s.window->Scroller->scrollto(0, 0);
    s.window->Scroller->scrollto(0, lastrow / s.window->Scroller->YUnit);
    if (s.paint().drawn.empty()) state.SkipWithError("nothing drawn");
  }
}
BENCHMARK(scrolltolastrow)->Unit(benchmark::kMicrosecond);

// Sorting a full list whose names come in falling order (both sorts then do all their work).
template <void (*Sort)(TCollection&)>
void sortfull(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    PCollection list = benchlists::ionlist(MaxCollectionSize, "Ion", true);
    state.ResumeTiming();
    Sort(*list);
    benchmark::DoNotOptimize(list->items.data());
  }
}
void sortonce(TCollection& list) {
  sortions(list);
}
BENCHMARK(sortfull<sortonce>)->Name("sort/full")->Unit(benchmark::kMillisecond);
BENCHMARK(sortfull<exchangesort>)
    ->Name("exchangesort/full")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void addrefused(benchmark::State& state) {
  TScreen s(folderof(1));
  for (auto _ : state) {
    s.screen.answerdialog(TScriptedPlatform::ok());
    s.screen.answermessagebox(id_ok);
    s.screen.choosemenu(*s.window, cmadd);
  }
  if (s.screen.messageboxes.empty() ||
      s.screen.messageboxes.back().text.find("is full") == std::string::npos)
    state.SkipWithError("Add was not refused with the full-list message");
}
BENCHMARK(addrefused)->Unit(benchmark::kMicrosecond);

// "Done Editing Heading" with a heading of 166,666 lines on the default lists: reading the
// editor's lines, saving the heading file and finding that no quiz holds so long a heading.
void doneheading(benchmark::State& state) {
  const std::filesystem::path folder = benchlists::scratch("heading");
  std::filesystem::copy_file(benchlists::defaultfolder() / "kelvora.cat", folder / "kelvora.cat",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(benchlists::defaultfolder() / "kelvora.ani", folder / "kelvora.ani",
                             std::filesystem::copy_options::overwrite_existing);
  std::string text;
  for (int i = 0; i < 166666; ++i) text += "Heading line " + std::to_string(i) + "\r\n";
  TScreen s(folder);
  s.window->quizdesk().newquiz(TSelection::highest(3, 3));
  THeadingWindow& heading = s.window->quizdesk().headingwindow();
  for (auto _ : state) {
    state.PauseTiming();
    heading.Editor->settext(text);
    heading.show(sw_shownormal);
    s.screen.answermessagebox(id_ok);  // a quiz holds no heading this long: the warning
    state.ResumeTiming();
    s.screen.choosemenu(heading, cmdoneheading);
  }
}
BENCHMARK(doneheading)->Unit(benchmark::kMillisecond);

void practicequestions(benchmark::State& state) {
  // A run that ends would leave nothing to time.
  struct TSteps : TQuietSteps {
    void runended() override { std::abort(); }
  } steps;
  TScreen s(folderof(1));
  TSeededRandom random(1);
  TPractice practice(s.window->ionlists().cationlist(), s.window->ionlists().anionlist(), random,
                     steps);
  practice.initialize(TSelection::highest(MaxCollectionSize, MaxCollectionSize));
  for (auto _ : state) practice.ok();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(practicequestions);

}  // namespace

BENCHMARK_MAIN();
