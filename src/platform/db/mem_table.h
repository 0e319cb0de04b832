#pragma once
// Datasets held wholly in memory: a table whose fields and rows are given in code
// (the two rows of an operation-type list), and a client dataset that takes over the
// whole result of a query (the lookup dialog, which reopens it after each change of
// the query's SQL).

#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/query.h"

namespace zavro::db {

class MemTable : public Dataset {
 public:
  // Fields and initial rows; every open starts again from these rows.
  void setFieldDefs(std::vector<FieldDef> defs) { defs_ = std::move(defs); }
  void setRows(std::vector<std::vector<Variant>> rows) { rows_ = std::move(rows); }

 protected:
  void loadRows() override;

 private:
  std::vector<FieldDef> defs_;
  std::vector<std::vector<Variant>> rows_;
};

class ClientDataset : public Dataset {
 public:
  explicit ClientDataset(Query* provider = nullptr) : provider_(provider) {}
  Query* provider() const { return provider_; }
  void setProvider(Query* q) { provider_ = q; }

 protected:
  // Opens the provider query, takes over every row, and closes it again.
  void loadRows() override;

 private:
  Query* provider_;
};

}  // namespace zavro::db
