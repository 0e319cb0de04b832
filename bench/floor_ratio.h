#pragma once
// Benchmarks paired with their floor (the same work done directly on SQLite, or on the
// engine alone) in the same run. After the usual table, one line per pair gives the
// ratio of the medians and whether it is within the pair's limit.

#include <span>

namespace bench {

struct FloorPair {
  const char* measured;
  const char* floor;
  double limit;
};

// Runs the registered benchmarks with the command line's options, then prints the ratios.
int runWithFloors(int argc, char** argv, std::span<const FloorPair> pairs);

}  // namespace bench
