// "Done Editing Heading" reads the heading editor's text line by line (getnumlines, then
// getline for each): at 41,666 and 166,666 lines, so that the two times show it linear.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/editwindow.h"

namespace {

std::string heading(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "Heading line " + std::to_string(i) + "\r\n";
  return text;
}

void readheading(benchmark::State& state) {
  const std::string text = heading(static_cast<int>(state.range(0)));
  TEditor editor(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    editor.settext(text);  // a fresh text, as each Done finds after an edit
    state.ResumeTiming();
    std::vector<std::string> lines;
    const int n = editor.getnumlines();
    for (int i = 0; i < n; ++i) lines.push_back(editor.getline(i));
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readheading)->Arg(41666)->Arg(166666)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
