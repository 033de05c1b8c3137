// A repaint of the main window's whole client area (640 x 480) on the Qt backend, offscreen,
// with the default lists and with full lists (16380 cations and 16380 anions).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/symbolwindow.h"
#include "bench/lists.h"
#include "data/filesystem.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/testing/qttesting.h"

namespace {

void paint(benchmark::State& state) {
  TProgramRandom random;
  TSymbolWindow window(nullptr, kelvoratitle,
                       state.range(0) ? benchlists::fullfolder() : benchlists::defaultfolder(),
                       defaultfilesystem(), random);
  if (!window.create()) std::abort();
  window.show(sw_shownormal);
  if (!qttesting::resizeclient(window, 640, 480)) std::abort();
  qttesting::processevents();
  for (auto _ : state)
    if (!qttesting::paintclient(window)) state.SkipWithError("no client area");
}
BENCHMARK(paint)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtargc = 1;
  char* qtargv[] = {argv[0], nullptr};
  auto platform = makeqtplatform(qtargc, qtargv, defaultfilesystem());
  registerdatatypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
