/*
 * Exercises MemTable through the Dataset interface: opening and walking rows, editing with
 * conversion to the field type, the order of dataset events, Abort thrown from before-handlers,
 * required checks, locate, cached updates, display formats, and the notifications that DataSource
 * and data links receive. Every test starts from the three-row table that SetUp opens, so each
 * test's expectations depend on those values. With cached updates on, posts are logged;
 * applyUpdates writes the log but leaves oldValue unchanged until commitUpdates, and cancelUpdates
 * puts the rows back as they were before the log.
 */
#include <gtest/gtest.h>

#include "platform/db/abort.h"
#include "platform/db/data_source.h"
#include "platform/db/errors.h"
#include "platform/db/mem_table.h"

namespace zavro::db {
namespace {

class DatasetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.setFieldDefs({{"ID", FieldType::Int32},
                        {"USUARIO", FieldType::Text, 30},
                        {"VALOR", FieldType::Float},
                        {"OBS", FieldType::Memo}});
    // Row 3 has a null VALOR and the only non-null OBS; the tests below rely on both.
    table.setRows({{1, "ana", 10.0, Variant()}, {2, "João", 20.0, Variant()}, {3, "carla", Variant(), "x"}});
    table.open();
  }
  MemTable table;
};

TEST_F(DatasetTest, OpenReadsFieldsInOrderAndRows) {
  EXPECT_EQ(table.state(), DatasetState::Browse);
  EXPECT_EQ(table.fieldNames(), (std::vector<std::string>{"ID", "USUARIO", "VALOR", "OBS"}));
  EXPECT_EQ(table.recordCount(), 3);
  // Field lookup ignores case, so "usuario" finds USUARIO.
  EXPECT_EQ(table.fieldByName("usuario").asString(), "ana");
  EXPECT_THROW(table.fieldByName("NADA"), FieldNotFound);
  std::vector<int64_t> ids;
  for (table.first(); !table.eof(); table.next()) ids.push_back(table.fieldByName("ID").asInteger());
  EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 3}));
  table.close();
  EXPECT_EQ(table.state(), DatasetState::Inactive);
  // fieldByName still finds the field on a closed dataset; only reading its value raises.
  EXPECT_THROW(table.fieldByName("ID").value(), DatasetError);
}

TEST_F(DatasetTest, AssigningNeedsEditAndConvertsToTheFieldType) {
  Field& id = table.fieldByName("ID");
  // Assigning in Browse state raises; edit() must come first.
  EXPECT_THROW(id.setValue(5), DatasetError);
  table.edit();
  // Text is converted to the field type: "0" becomes integer 0 and "2,5" becomes 2.5 with a comma
  // decimal, while an empty string makes USUARIO null.
  id.setAsString("0");
  EXPECT_EQ(id.value(), Variant(int64_t{0}));
  table.fieldByName("VALOR").setAsString("2,5");
  EXPECT_EQ(table.fieldByName("VALOR").value(), Variant(2.5));
  table.fieldByName("USUARIO").setAsString("");
  EXPECT_TRUE(table.fieldByName("USUARIO").isNull());
  // Text that is not a number raises ConversionError, and 2^40 does not fit the Int32 field, so it
  // raises DatasetError; oldValue keeps the stored 1 until post.
  EXPECT_THROW(id.setAsString("abc"), ConversionError);
  EXPECT_THROW(id.setAsInteger(int64_t{1} << 40), DatasetError);
  EXPECT_EQ(id.oldValue(), Variant(int64_t{1}));
  table.post();
  EXPECT_EQ(id.value(), Variant(int64_t{0}));
}

// An Abort from beforePost leaves the dataset in Edit with its buffer intact, including what the
// handler assigned, so a second post without the handler saves it.
TEST_F(DatasetTest, AbortInBeforePostKeepsStateAndAssignedValues) {
  table.beforePost = [](Dataset& ds) {
    ds.fieldByName("USUARIO").setAsString("assigned by the handler");
    throw Abort();
  };
  table.edit();
  table.fieldByName("VALOR").setAsFloat(99);
  EXPECT_THROW(table.post(), Abort);
  EXPECT_EQ(table.state(), DatasetState::Edit);
  EXPECT_EQ(table.fieldByName("USUARIO").asString(), "assigned by the handler");
  EXPECT_EQ(table.fieldByName("VALOR").asFloat(), 99);
  table.beforePost = nullptr;
  table.post();
  EXPECT_EQ(table.fieldByName("USUARIO").asString(), "assigned by the handler");
}

// An Abort from beforeInsert leaves Browse state and the three rows unchanged.
TEST_F(DatasetTest, AbortInBeforeInsertInsertsNothing) {
  table.beforeInsert = [](Dataset&) { throw Abort(); };
  EXPECT_THROW(table.insert(), Abort);
  EXPECT_EQ(table.state(), DatasetState::Browse);
  EXPECT_EQ(table.recordCount(), 3);
}

// The table is closed first so the open events are logged too; onNewRecord's assignment of ID 9 is
// visible right after append, and deleting a row fires after-scroll again.
TEST_F(DatasetTest, EventsRunInOrder) {
  std::vector<std::string> log;
  auto record = [&](const char* name) { return [&log, name](Dataset&) { log.push_back(name); }; };
  table.close();
  table.beforeOpen = record("before-open");
  table.afterOpen = record("after-open");
  table.afterScroll = record("after-scroll");
  table.beforeInsert = record("before-insert");
  table.onNewRecord = [&](Dataset& ds) {
    log.push_back("new-record");
    ds.fieldByName("ID").setAsInteger(9);
  };
  table.afterInsert = record("after-insert");
  table.beforePost = record("before-post");
  table.afterPost = record("after-post");
  table.afterDelete = record("after-delete");
  table.afterClose = record("after-close");
  table.open();
  table.append();
  EXPECT_EQ(table.fieldByName("ID").asInteger(), 9);
  table.post();
  table.next();
  table.deleteRecord();
  table.close();
  EXPECT_EQ(log, (std::vector<std::string>{"before-open", "after-open", "after-scroll", "before-insert",
                                           "new-record", "after-insert", "before-post", "after-post",
                                           "after-delete", "after-scroll", "after-close"}));
}

// insert() on the last row places the new row before it, so after post it is record 3; append
// followed by cancel adds nothing, leaving four rows.
TEST_F(DatasetTest, InsertAppendCancelAndEditOfEmpty) {
  table.last();
  table.insert();
  EXPECT_EQ(table.state(), DatasetState::Insert);
  EXPECT_TRUE(table.fieldByName("ID").isNull());
  EXPECT_TRUE(table.fieldByName("ID").oldValue().isNull());
  table.fieldByName("ID").setAsInteger(7);
  table.post();
  EXPECT_EQ(table.recNo(), 3);  // inserted before the row that was current
  table.append();
  table.cancel();
  EXPECT_EQ(table.recordCount(), 4);
  while (!table.isEmpty()) table.deleteRecord();
  // Deleting from an empty dataset raises, and edit() on an empty dataset starts an insert.
  EXPECT_THROW(table.deleteRecord(), DatasetError);
  table.edit();
  EXPECT_EQ(table.state(), DatasetState::Insert);
}

// A required null field makes post raise while the state stays Insert; switching the check off
// lets the same row post.
TEST_F(DatasetTest, RequiredCheckAndItsSwitch) {
  table.fieldByName("VALOR").setRequired(true);
  table.append();
  table.fieldByName("ID").setAsInteger(4);
  EXPECT_THROW(table.post(), DatasetError);
  EXPECT_EQ(table.state(), DatasetState::Insert);
  table.setRequiredCheck(false);
  table.post();
  EXPECT_EQ(table.recordCount(), 4);
}

// By default matching is exact and case-sensitive, and a failed locate leaves the cursor where it
// was.
TEST_F(DatasetTest, LocateOnOneOrSeveralFields) {
  EXPECT_TRUE(table.locate("USUARIO", "carla"));
  EXPECT_EQ(table.fieldByName("ID").asInteger(), 3);
  EXPECT_FALSE(table.locate("USUARIO", "JOÃO"));
  EXPECT_EQ(table.fieldByName("ID").asInteger(), 3);  // no move when not found
  EXPECT_TRUE(table.locate("USUARIO", "JOÃO", {.caseInsensitive = true}));
  EXPECT_EQ(table.fieldByName("ID").asInteger(), 2);
  EXPECT_TRUE(table.locate({"ID", "VALOR"}, {1, 10}));
  EXPECT_EQ(table.recNo(), 1);
  // A null key matches the null VALOR of row 3 but 0 does not, and partialKey matches by prefix,
  // so "ca" finds "carla".
  EXPECT_TRUE(table.locate({"ID", "VALOR"}, {3, Variant()}));
  EXPECT_FALSE(table.locate({"ID", "VALOR"}, {3, 0}));
  EXPECT_TRUE(table.locate("USUARIO", "ca", {.partialKey = true}));
  EXPECT_THROW(table.locate("NADA", 1), FieldNotFound);
}

// With cached updates, posts, appends and deletes are logged; cancelUpdates undoes all three and
// returns rows 1:10, 2:20 and 3: with its null VALOR.
TEST_F(DatasetTest, CachedUpdatesLogCancelAndCommit) {
  table.setCachedUpdates(true);
  EXPECT_FALSE(table.updatesPending());
  table.edit();
  table.fieldByName("VALOR").setAsFloat(11);
  table.post();
  EXPECT_EQ(table.updateStatus(), RowStatus::Modified);
  EXPECT_EQ(table.fieldByName("VALOR").oldValue(), Variant(10.0));
  table.append();
  table.fieldByName("ID").setAsInteger(4);
  table.post();
  table.first();
  table.next();
  table.deleteRecord();
  EXPECT_TRUE(table.updatesPending());
  EXPECT_EQ(table.recordCount(), 3);

  table.cancelUpdates();
  EXPECT_FALSE(table.updatesPending());
  EXPECT_EQ(table.recordCount(), 3);
  std::vector<std::string> rows;
  for (table.first(); !table.eof(); table.next())
    rows.push_back(table.fieldByName("ID").asString() + ":" + table.fieldByName("VALOR").asString());
  EXPECT_EQ(rows, (std::vector<std::string>{"1:10", "2:20", "3:"}));

  table.first();
  table.edit();
  table.fieldByName("VALOR").setAsFloat(12);
  table.post();
  // applyUpdates returns how many logged changes it wrote, here 1, and empties the log, so a
  // second call writes 0.
  EXPECT_EQ(table.applyUpdates(-1), 1);
  EXPECT_FALSE(table.updatesPending());
  EXPECT_EQ(table.applyUpdates(-1), 0);  // applying again writes nothing
  // oldValue stays at the pre-edit 10 after apply and becomes 12 only after commitUpdates.
  EXPECT_EQ(table.fieldByName("VALOR").oldValue(), Variant(10.0));
  table.commitUpdates();
  EXPECT_EQ(table.fieldByName("VALOR").oldValue(), Variant(12.0));
}

// Posting a value equal to the stored one logs no update.
TEST_F(DatasetTest, PostWithoutChangeLogsNothing) {
  table.setCachedUpdates(true);
  table.edit();
  table.fieldByName("VALOR").setAsFloat(10);
  table.post();
  EXPECT_FALSE(table.updatesPending());
}

// The memo field counts as a large object; it is marked modified by an assignment and unmarked by
// cancel.
TEST_F(DatasetTest, LargeObjectModifiedMark) {
  Field& obs = table.fieldByName("OBS");
  EXPECT_TRUE(obs.isLargeObject());
  table.edit();
  EXPECT_FALSE(obs.modified());
  obs.setAsString("novo");
  EXPECT_TRUE(obs.modified());
  table.cancel();
  EXPECT_FALSE(obs.modified());
}

// Without a format 10.0 shows as "10"; with the format it shows "R$10,00", and the null VALOR of
// the last row shows as an empty string.
TEST_F(DatasetTest, DisplayTextUsesTheDisplayFormat) {
  Field& valor = table.fieldByName("VALOR");
  EXPECT_EQ(valor.displayText(), "10");
  valor.setDisplayFormat("R$###,###,##0.00");
  EXPECT_EQ(valor.displayText(), "R$10,00");
  table.last();
  EXPECT_EQ(valor.displayText(), "");
}

class RecordingLink : public DataLink {
 public:
  std::vector<std::string> events;

 protected:
  void activeChanged() override { events.push_back("active"); }
  void editingChanged() override { events.push_back("editing"); }
  void dataSetChanged() override { events.push_back("dataset"); }
  void recordChanged(Field* f) override {
    events.push_back("record:" + (f ? f->fieldName() : std::string()));
  }
  void dataSetScrolled() override { events.push_back("scrolled"); }
  void updateData() override { events.push_back("update"); }
};

// next() gives "scrolled"; edit() gives "editing"; the assignment gives "record:USUARIO"; post()
// gives "update", then "editing", then "dataset". While controls are disabled nothing is sent, and
// enableControls sends one "dataset".
TEST_F(DatasetTest, DataLinksAreToldOfChanges) {
  DataSource source(&table);
  RecordingLink link;
  link.setDataSource(&source);
  link.events.clear();
  table.next();
  table.edit();
  table.fieldByName("USUARIO").setAsString("b");
  table.post();
  EXPECT_EQ(link.events, (std::vector<std::string>{"scrolled", "editing", "record:USUARIO", "update",
                                                   "editing", "dataset"}));

  link.events.clear();
  table.disableControls();
  table.next();
  EXPECT_TRUE(table.controlsDisabled());
  EXPECT_TRUE(link.events.empty());
  table.enableControls();
  EXPECT_EQ(link.events, (std::vector<std::string>{"dataset"}));
}

// States are logged as DatasetState cast to int: edit() reports 3, and cancel() reports 1 followed
// by a data change with no field.
TEST_F(DatasetTest, DataSourceCallbacksAndDisabledSource) {
  DataSource source(&table);
  std::vector<std::string> seen;
  source.onStateChange = [&](DataSource& s) {
    seen.push_back("state " + std::to_string(static_cast<int>(s.state())));
  };
  source.onDataChange = [&](DataSource&, Field* f) {
    seen.push_back("data " + (f ? f->fieldName() : std::string("-")));
  };
  table.edit();
  table.fieldByName("ID").setAsInteger(5);
  table.cancel();
  EXPECT_EQ(seen, (std::vector<std::string>{"state 3", "data ID", "state 1", "data -"}));
  seen.clear();
  // A disabled source reports nothing on scroll, and a source with no dataset reports Inactive.
  source.setEnabled(false);
  seen.clear();
  table.next();
  EXPECT_TRUE(seen.empty());
  source.setDataSet(nullptr);
  EXPECT_EQ(source.state(), DatasetState::Inactive);
}

// The link's field is null while the dataset is closed and is found again after reopening; each
// open and close also fires onDataChange, hence more than two reloads.
TEST_F(DatasetTest, FieldDataLinkFollowsAReopenedDataset) {
  DataSource source(&table);
  FieldDataLink link;
  int reloads = 0;
  link.onDataChange = [&] { ++reloads; };
  link.setDataSource(&source);
  link.setFieldName("USUARIO");
  ASSERT_NE(link.field(), nullptr);
  EXPECT_EQ(link.field()->asString(), "ana");
  table.close();
  EXPECT_EQ(link.field(), nullptr);
  table.open();
  ASSERT_NE(link.field(), nullptr);
  EXPECT_GT(reloads, 2);
}

// Destroying the source clears the link's source, and destroying the dataset clears the source's
// dataset, so neither side keeps a pointer to the destroyed object.
TEST_F(DatasetTest, DestroyingEitherSideDetaches) {
  auto source = std::make_unique<DataSource>(&table);
  auto link = std::make_unique<RecordingLink>();
  link->setDataSource(source.get());
  source.reset();
  EXPECT_EQ(link->dataSource(), nullptr);
  auto other = std::make_unique<MemTable>();
  DataSource s2(other.get());
  other.reset();
  EXPECT_EQ(s2.dataSet(), nullptr);
}

}  // namespace
}  // namespace zavro::db
