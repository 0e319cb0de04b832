#pragma once
// Fields of a dataset by name, in constant time: the record of the parameters screen
// has several hundred columns, and both loading it (one lookup per column to merge a
// repeated name) and the rules that read it by name would be quadratic with a scan.
// One open-addressing table hashed on the ASCII upper-case name serves the exact and
// the case-insensitive lookup. The keys view the fields' own names, so the index is
// rebuilt whenever the fields are.

#include <cstdint>
#include <string_view>
#include <vector>

namespace zavro::db {

class FieldIndex {
 public:
  void reserve(size_t fieldCount);
  // Adds the next field (its index is the number of names added before); returns that
  // index, or -1 (nothing added) when the exact name is already there. The view must
  // stay valid as long as the index is used.
  int add(std::string_view name);
  // The exact name first, then the first field added whose name equals it ignoring
  // ASCII case; -1 when none.
  int find(std::string_view name) const;
  int findExact(std::string_view name) const;

 private:
  struct Slot {
    uint64_t hash = 0;
    int field = -1;  // -1: empty
  };
  // What one walk along the slots of a hash finds: the field of that exact name, the
  // first field of that name ignoring case, and the empty slot that ended the walk.
  struct Probe {
    int exact = -1;
    int noCase = -1;
    size_t emptySlot = 0;
  };
  static uint64_t hashNoCase(std::string_view name);
  Probe probe(std::string_view name, uint64_t hash) const;

  std::vector<std::string_view> names_;
  std::vector<Slot> slots_;  // size a power of two, at most half full
};

}  // namespace zavro::db
