#pragma once
// Recycled row storage. A dataset holds its whole result, one value array per row;
// when it closes, the arrays are kept here (up to a bounded total) for the next result
// instead of going back to the system, so that reopening a wide query (the record
// list, the lookup dialog after each search) does not pay for fresh memory each time.

#include <cstddef>
#include <vector>

#include "platform/db/variant.h"

namespace zavro::db {

class RowBuffers {
 public:
  static constexpr size_t kMaxKeptBytes = size_t{32} << 20;

  // An empty array with room for n values.
  static std::vector<Variant> take(size_t n);
  // Gives an array back (its values are released now, its memory kept while there is room).
  static void give(std::vector<Variant>&& row);
  // Frees every kept array: for a large result that will not be read again soon
  // (a lookup dialog that closed).
  static void releaseKept();
  static size_t keptBytes();
};

}  // namespace zavro::db
