// What a save costs: the stream alone, and the whole of it beside the bare file operations.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/save/save_manager.h"
#include "drive/headless_game.h"
#include "drive/temporary_folder.h"
#include "platform/desktop/disk_folder.h"
#include "support/paths.h"
#include "support/test_game.h"

namespace {

void EncodeSample(benchmark::State& state) {
  const SaveManager::PlayerData data = SaveManager::Decode(ReadTestData("midgame.pgsd"));
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(SaveManager::Encode(data));
}
BENCHMARK(EncodeSample)->Unit(benchmark::kMicrosecond);

void DecodeSample(benchmark::State& state) {
  const std::string bytes = ReadTestData("midgame.pgsd");
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(SaveManager::Decode(bytes));
}
BENCHMARK(DecodeSample)->Unit(benchmark::kMicrosecond);

// With every row of the real content, but without a disk.
void SaveToMemory(benchmark::State& state) {
  const TestGame game;
  for ([[maybe_unused]] auto round : state) game.master().Save();
}
BENCHMARK(SaveToMemory)->Unit(benchmark::kMicrosecond);

// Each round makes a whole save and then the same file operations alone, so that both meet the same disk.
void SaveToDisk(benchmark::State& state) {
  const TemporaryFolder temporary;
  DiskFolder disk(temporary.path());
  disk.Write(Master::SaveFileName, ReadTestData("midgame.pgsd"));
  HeadlessHost host(disk, ContentFolder());
  const HeadlessGame game(host, {});
  Master::instance->Save();
  const std::string bytes = disk.Read(Master::SaveFileName).value();
  disk.Write("bare", bytes);

  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> whole{};
  std::chrono::duration<double> bare{};
  for ([[maybe_unused]] auto round : state) {
    const Clock::time_point start = Clock::now();
    Master::instance->Save();
    const Clock::time_point saved = Clock::now();
    disk.Write("bare.tmp", bytes);
    disk.Write("barebu.tmp", disk.Read("bare").value());
    disk.Rename("bare.tmp", "bare");
    disk.Rename("barebu.tmp", "barebu");
    bare += Clock::now() - saved;
    whole += saved - start;
    state.SetIterationTime(std::chrono::duration<double>(saved - start).count());
  }
  state.counters["timesBare"] = whole / bare;
}
BENCHMARK(SaveToDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
