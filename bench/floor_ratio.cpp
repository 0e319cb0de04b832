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
      if (run.run_type == Run::RT_Iteration)
        times_[name].push_back(run.GetAdjustedRealTime());
      else if (run.aggregate_name == "median")
        medians_[name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median of a benchmark's repetitions, or -1 when it did not run.
  double median(const std::string& name) const {
    if (auto it = medians_.find(name); it != medians_.end()) return it->second;
    auto it = times_.find(name);
    if (it == times_.end() || it->second.empty()) return -1;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
};

}  // namespace

int runWithFloors(int argc, char** argv, std::span<const FloorPair> pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\nRatio to the floor (medians, same run):\n");
  for (const FloorPair& pair : pairs) {
    const double measured = reporter.median(pair.measured), floor = reporter.median(pair.floor);
    if (measured < 0 || floor <= 0) continue;
    const double ratio = measured / floor;
    std::printf("  %-34s / %-30s %5.2fx  (limit %.2fx)%s\n", pair.measured, pair.floor, ratio, pair.limit,
                ratio <= pair.limit ? "" : "  OVER");
  }
  return 0;
}

}  // namespace bench
