/*
 * Measures the game in a new process for each round. RunChild starts this same program with the
 * child option, waits for it and reads the figures file that RunChildTask has left in the data
 * folder. That file opens with the bare time of the first frame, followed by pairs of a name and a
 * value, so writer and reader must keep to the same order.
 */
#include "bench/fresh_process.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <fstream>

#include "bench/screens.h"
#include "platform/desktop/offscreen.h"

namespace {

constexpr const char* kFiguresFile = "figures.txt";
constexpr double kHourSeconds = 3600;
constexpr int kDayHours = 24;
constexpr double kMegabyte = 1e6;
constexpr int kLaunches = 20;

// The same clock in every process.
double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// --- In the child ---

// A line of the process's status, such as "VmRSS:".
double Megabytes(const std::string& label) {
  std::ifstream status("/proc/self/status");
  // If the label is missing, the stream has failed by the end of the loop and the result stays 0.
  for (std::string word; status >> word && word != label;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  // The kernel counts in units of 1024 bytes, so 2048 of them come to about 2.1 megabytes.
  return kibibytes * 1024 / kMegabyte;
}

void ReportMemory(std::ostream& figures, const std::string& moment) {
  figures << moment << "MB " << Megabytes("VmRSS:") << '\n';
  figures << moment << "HeapMB " << static_cast<double>(mallinfo2().uordblks) / kMegabyte << '\n';
}

void LiveADay(DiskGame& game, std::ostream& figures) {
  for (int hour = 1; hour <= kDayHours; ++hour) {
    game.Wait(kHourSeconds);
    // The first hour and the last are enough to show whether memory grows over the day.
    if (hour == 1 || hour == kDayHours) ReportMemory(figures, "hour" + std::to_string(hour));
  }
}

// --- In the benchmark ---

// The iteration's time runs from before the program is loaded until it has drawn the game's first frame. The
// child's other figures go to the counters, which show their mean.
void RunChild(benchmark::State& state, std::string task, const LifeFolder& folder) {
  std::string program = "/proc/self/exe";
  std::string option = kChildOption;
  std::string path = folder.path();
  // Four of the five places are filled. The last stays null, which ends the argument list.
  std::array<char*, 5> arguments{program.data(), option.data(), task.data(), path.data()};
  pid_t child = 0;
  int status = 0;
  const double startedAt = MonotonicSeconds();
  // A status other than 0 covers both a failing exit code and a death by signal.
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    return state.SkipWithError("The child process failed.");
  }
  std::ifstream figures(folder.path() / kFiguresFile);
  double drawnAt = 0;
  figures >> drawnAt;
  state.SetIterationTime(drawnAt - startedAt);
  double value = 0;
  for (std::string name; figures >> name >> value;) {
    // The values add up over the rounds, and the counter's flag divides the sum by their number:
    // 20 launches at 50 each sum to 1000 and show 50.
    state.counters[name] = {state.counters[name] + value, benchmark::Counter::kAvgIterations};
  }
}

// Nothing is warm but the system's cache of files.
void ColdLaunch(benchmark::State& state, Life life) {
  // The folder lasts until RunChild returns, so the figures can still be read, and each round gets
  // a new one. Preparing it is not part of the reported time.
  for ([[maybe_unused]] auto round : state) RunChild(state, "launch", LifeFolder(life));
}
BENCHMARK_CAPTURE(ColdLaunch, FreshInstall, Life::FreshInstall)
    ->UseManualTime()
    ->Iterations(kLaunches)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdLaunch, MidGame, Life::MidGame)
    ->UseManualTime()
    ->Iterations(kLaunches)
    ->Unit(benchmark::kMillisecond);

// The folder is in memory, which spares a disk a day's writes.
void Memory(benchmark::State& state, const char* task) {
  for ([[maybe_unused]] auto round : state) RunChild(state, task, LifeFolder(Life::MidGame, kFolderInMemory));
}
BENCHMARK_CAPTURE(Memory, EveryScreenDrawn, "tour")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Memory, IdleForADay, "day")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

void RunChildTask(const std::string& task, const std::filesystem::path& folder) {
  DiskGame game(folder);
  Offscreen screen(game.host());
  screen.Draw(game.runtime());
  // Read before the file is opened, so that writing the figures does not count as launch time.
  const double drawnAt = MonotonicSeconds();

  std::ofstream figures(folder / kFiguresFile);
  // Without `fixed` a stream keeps six significant digits, and 123456.789 seconds would lose its
  // fraction.
  figures << std::fixed << drawnAt << '\n';
  if (task == "launch")
    figures << "cpuMs " << 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC << '\n';
  if (task == "day") LiveADay(game, figures);
  if (task == "tour") {
    for (const BusyScreen& busy : BusyScreens()) {
      busy.Open(game);
      screen.Draw(game.runtime());
    }
  }
  // Comes last, because the peak must cover the whole task.
  figures << "peakMB " << Megabytes("VmHWM:") << '\n';
}
