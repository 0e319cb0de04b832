#include "platform/db/row_buffers.h"

#include <mutex>

namespace zavro::db {

namespace {

struct Pool {
  std::mutex mutex;
  std::vector<std::vector<Variant>> kept;
  size_t keptBytes = 0;
};

// Never destroyed: datasets that live until the process exits may still give rows back.
Pool& pool() {
  static Pool* p = new Pool;
  return *p;
}

size_t bytesOf(const std::vector<Variant>& row) {
  return row.capacity() * sizeof(Variant);
}

}  // namespace

std::vector<Variant> RowBuffers::take(size_t n) {
  {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    // Most recently given first: its memory is the most likely to be warm.
    for (size_t i = p.kept.size(); i-- > 0;) {
      if (p.kept[i].capacity() < n || p.kept[i].capacity() > 2 * n) continue;
      std::vector<Variant> row = std::move(p.kept[i]);
      p.kept[i] = std::move(p.kept.back());
      p.kept.pop_back();
      p.keptBytes -= bytesOf(row);
      return row;
    }
  }
  std::vector<Variant> row;
  row.reserve(n);
  return row;
}

void RowBuffers::give(std::vector<Variant>&& row) {
  row.clear();
  if (row.capacity() == 0) return;
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  if (p.keptBytes + bytesOf(row) > kMaxKeptBytes) return;  // released with the caller's vector
  p.keptBytes += bytesOf(row);
  p.kept.push_back(std::move(row));
}

void RowBuffers::releaseKept() {
  std::vector<std::vector<Variant>> released;
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  released.swap(p.kept);
  p.keptBytes = 0;
}

size_t RowBuffers::keptBytes() {
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  return p.keptBytes;
}

}  // namespace zavro::db
