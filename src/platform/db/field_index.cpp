#include "platform/db/field_index.h"

#include <algorithm>
#include <cstring>

namespace zavro::db {

namespace {

constexpr char asciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

}  // namespace

uint64_t FieldIndex::hashNoCase(std::string_view name) {
  // Eight bytes at a time, each with its 0x20 bit set: an upper-case ASCII letter then
  // hashes as its lower-case form (other bytes may collide too; equality decides).
  constexpr uint64_t kFold = 0x2020202020202020ull;
  constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;
  uint64_t h = name.size() * kMul;
  size_t i = 0;
  for (; i + 8 <= name.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, name.data() + i, 8);
    h = (h ^ (word | kFold)) * kMul;
    h ^= h >> 29;
  }
  if (i < name.size()) {
    uint64_t tail = 0;
    if (name.size() >= 8) {
      std::memcpy(&tail, name.data() + name.size() - 8, 8);  // the last eight bytes, overlapping
    } else {
      for (size_t shift = 0; i < name.size(); ++i, shift += 8)
        tail |= uint64_t{static_cast<unsigned char>(name[i])} << shift;
    }
    h = (h ^ (tail | kFold)) * kMul;
  }
  // The table is indexed by the low bits: mix the high bits down (MurmurHash3's finaliser).
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

FieldIndex::Probe FieldIndex::probe(std::string_view name, uint64_t hash) const {
  Probe result;
  if (slots_.empty()) return result;
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  for (; slots_[i].field >= 0; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.hash != hash) continue;
    const std::string_view candidate = names_[static_cast<size_t>(s.field)];
    if (candidate == name) {
      result.exact = s.field;
      return result;
    }
    if ((result.noCase < 0 || s.field < result.noCase) && equalsNoCase(candidate, name))
      result.noCase = s.field;
  }
  result.emptySlot = i;
  return result;
}

void FieldIndex::reserve(size_t fieldCount) {
  names_.reserve(fieldCount);
  size_t size = 16;
  while (size < 2 * fieldCount) size *= 2;
  if (size <= slots_.size()) return;
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(size, Slot{});
  for (const Slot& s : old) {
    if (s.field < 0) continue;
    size_t i = s.hash & (size - 1);
    while (slots_[i].field >= 0) i = (i + 1) & (size - 1);
    slots_[i] = s;
  }
}

int FieldIndex::add(std::string_view name) {
  if (2 * (names_.size() + 1) > slots_.size()) reserve(std::max<size_t>(8, 2 * names_.size()));
  const uint64_t hash = hashNoCase(name);
  const Probe p = probe(name, hash);
  if (p.exact >= 0) return -1;
  const int field = static_cast<int>(names_.size());
  names_.push_back(name);
  slots_[p.emptySlot] = Slot{hash, field};
  return field;
}

int FieldIndex::findExact(std::string_view name) const {
  if (names_.empty()) return -1;  // a dataset opened the first time has no earlier fields
  return probe(name, hashNoCase(name)).exact;
}

int FieldIndex::find(std::string_view name) const {
  if (names_.empty()) return -1;
  const Probe p = probe(name, hashNoCase(name));
  return p.exact >= 0 ? p.exact : p.noCase;
}

}  // namespace zavro::db
