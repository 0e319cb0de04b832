/*
 * Both in-memory datasets fill themselves on open: MemTable from its stored definitions and rows,
 * and ClientDataset from its provider query, which it reopens.
 */
#include "platform/db/mem_table.h"

#include "platform/db/errors.h"

namespace zavro::db {

void MemTable::loadRows() {
  define(defs_);
  for (const auto& row : rows_) addRow(row);
}

void ClientDataset::loadRows() {
  if (!provider_) throw DatasetError("The client dataset has no provider");
  // Closing first makes the provider run its SQL again even if it had been left open.
  provider_->close();
  provider_->open();
  // Closes the provider on every exit, including when define or takeRowsOf throws.
  struct CloseProvider {
    Query* q;
    ~CloseProvider() { q->close(); }
  } closeAfter{provider_};
  std::vector<FieldDef> defs;
  for (int i = 0; i < provider_->fieldCount(); ++i) {
    const Field& f = provider_->field(i);
    defs.push_back({f.fieldName(), f.dataType(), f.size()});
  }
  define(defs);
  takeRowsOf(*provider_);
}

}  // namespace zavro::db
