/*
 * Turns one cached change into the column list a row-written listener receives, in two passes over
 * the dataset's fields: first the key columns, then the non-key columns the change writes.
 */
#include "platform/db/row_written.h"

namespace zavro::db {

RowWritten describeChange(const Dataset& dataset, const std::string& table, const RowChange& change) {
  RowWritten row{table, change.status, {}};
  const bool inserted = change.status == RowStatus::Inserted;
  const bool deleted = change.status == RowStatus::Deleted;
  const Variant none;
  // The key columns first, so that a reader finds the row before its values.
  for (const bool keys : {true, false}) {
    for (int i = 0; i < dataset.fieldCount(); ++i) {
      const Field& f = dataset.field(i);
      const bool key = f.providerFlags().has(ProviderFlag::InKey);
      if (key != keys) continue;
      const Variant& before = inserted ? none : change.original[i];
      const Variant& after = deleted ? none : change.values[i];
      const bool written = f.providerFlags().has(ProviderFlag::InUpdate);
      // A non-key column is dropped when it is not written, or when a row that is neither inserted
      // nor deleted holds a value that sameValue finds equal to the original.
      if (!key && (!written || (!inserted && !deleted && sameValue(before, after)))) continue;
      row.columns.push_back({f.fieldName(), before, after, key});
    }
  }
  return row;
}

}  // namespace zavro::db
