// orvia-bench: how light the game is. The window's benchmarks need a display, which
// `xvfb-run -a -s "-screen 0 1280x1200x24"` gives. --benchmark_filter picks benchmarks by name.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/fresh_process.h"
#include "platform/desktop/heap.h"

int main(int argc, char** argv) {
  ReserveLaunchHeap();
  if (const std::vector<std::string> words(argv, argv + argc); argc == 4 && words[1] == kChildOption) {
    RunChildTask(words[2], words[3]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
