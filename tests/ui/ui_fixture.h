#pragma once
// Shared set-up of the ui tests: a headless interaction installed for the test,
// and an in-memory dataset with a data source.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/mem_table.h"
#include "platform/ui/headless_interaction.h"

namespace zavro::ui::testing {

class UiTest : public ::testing::Test {
 protected:
  HeadlessInteraction headless;
  InteractionScope scope{headless};
};

// A table of rows held in memory, open, with a data source over it.
struct MemData {
  db::MemTable table;
  db::DataSource source{&table};
  MemData(std::vector<db::FieldDef> defs, std::vector<std::vector<db::Variant>> rows) {
    table.setFieldDefs(std::move(defs));
    table.setRows(std::move(rows));
    table.open();
  }
};

}  // namespace zavro::ui::testing
