#include "floor_ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

// The console table as usual, keeping each benchmark's times per iteration.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        real_.times[name].push_back(run.GetAdjustedRealTime());
        cpu_.times[name].push_back(run.GetAdjustedCPUTime());
      } else if (run.aggregate_name == "median") {
        real_.medians[name] = run.GetAdjustedRealTime();
        cpu_.medians[name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The times of every benchmark's repetitions, or the medians reported for them.
  struct Times {
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, double> medians;

    // The median for a benchmark, or -1 when it did not run.
    double median(const std::string& name) const {
      if (auto it = medians.find(name); it != medians.end()) return it->second;
      auto it = times.find(name);
      if (it == times.end() || it->second.empty()) return -1;
      std::vector<double> v = it->second;
      std::sort(v.begin(), v.end());
      const size_t n = v.size();
      return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double ratio(const FloorPair& pair) const {
      const double measured = median(pair.measured), floor = median(pair.floor);
      return measured < 0 || floor <= 0 ? -1 : measured / floor;
    }
  };
  const Times& real() const { return real_; }
  const Times& cpu() const { return cpu_; }

 private:
  Times real_, cpu_;
};

}  // namespace

int runWithFloors(int argc, char** argv, std::span<const FloorPair> pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Wall time is what a user waits; CPU time is steadier on a busy machine.
  std::printf("\nRatio to the floor (medians of the same run), wall time and CPU time:\n");
  for (const FloorPair& pair : pairs) {
    const double real = reporter.real().ratio(pair), cpu = reporter.cpu().ratio(pair);
    if (real < 0) continue;
    std::printf("  %-30s / %-30s wall %5.2fx  cpu %5.2fx  (limit %.2fx)%s\n", pair.measured, pair.floor, real,
                cpu, pair.limit, real <= pair.limit ? "" : "  OVER");
  }
  return 0;
}

}  // namespace bench
