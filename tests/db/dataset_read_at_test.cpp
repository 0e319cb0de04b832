// Reading rows by number without moving the cursor (what a grid does to paint).
#include <gtest/gtest.h>

#include "platform/db/data_source.h"
#include "platform/db/errors.h"
#include "platform/db/mem_table.h"

namespace zavro::db {
namespace {

// Counts every notification a bound control would receive.
class CountingLink : public DataLink {
 public:
  // Counts every notification of each kind; tests set it back to zero after binding, so only
  // notifications caused by the reads under test remain.
  int events = 0;

 protected:
  void activeChanged() override { ++events; }
  void editingChanged() override { ++events; }
  void dataSetChanged() override { ++events; }
  void recordChanged(Field*) override { ++events; }
  void dataSetScrolled() override { ++events; }
  void updateData() override { ++events; }
};

class DatasetReadAtTest : public ::testing::Test {
 protected:
  // Row 2 keeps VALOR and DATA null to check empty display text; the link is bound last and its
  // count zeroed, so binding itself is not counted.
  void SetUp() override {
    table.setFieldDefs({{"ID", FieldType::Int32},
                        {"NOME", FieldType::Text, 30},
                        {"VALOR", FieldType::Float},
                        {"DATA", FieldType::DateTime}});
    table.setRows({{1, "ana", 10.5, DateTime{46000.0}},
                   {2, "João", Variant(), Variant()},
                   {3, "carla", 1234.0, DateTime{46001.5}}});
    table.open();
    // The formats are set on the open table's fields; the expected texts use a comma for decimals
    // and a dot for thousands, as in "1.234,00".
    table.fieldByName("VALOR").setDisplayFormat("#,##0.00");
    table.fieldByName("DATA").setDisplayFormat("dd/mm/yyyy");
    // Counts cursor moves, so a read that moved the cursor would show here.
    table.afterScroll = [this](Dataset&) { ++scrolls; };
    source.setDataSet(&table);
    link.setDataSource(&source);
    link.events = 0;
  }
  MemTable table;
  DataSource source;
  CountingLink link;
  int scrolls = 0;
};

// Reads gathered by moving the cursor to each row are the reference that the read-at calls must
// match without moving.
TEST_F(DatasetReadAtTest, ReadsEveryRowAsTheFieldsWouldWithoutMoving) {
  // What the fields show at each row, gathered by moving there.
  std::vector<std::vector<std::string>> textsByMoving;
  std::vector<std::vector<Variant>> valuesByMoving;
  for (int r = 1; r <= 3; ++r) {
    table.setRecNo(r);
    textsByMoving.emplace_back();
    valuesByMoving.emplace_back();
    for (int i = 0; i < table.fieldCount(); ++i) {
      textsByMoving.back().push_back(table.field(i).displayText());
      valuesByMoving.back().push_back(table.field(i).value());
    }
  }
  // Parks the cursor on a middle row and zeroes both counters, so any move or notification during
  // the reads below shows up.
  table.setRecNo(2);
  scrolls = 0;
  link.events = 0;

  for (int r = 1; r <= 3; ++r)
    for (int i = 0; i < table.fieldCount(); ++i) {
      const std::string name = table.field(i).fieldName();
      // Record numbers start at 1 while the reference vectors start at 0, hence r - 1.
      EXPECT_EQ(table.displayTextAt(r, name), textsByMoving[r - 1][i]) << "row " << r << " " << name;
      EXPECT_TRUE(sameValue(table.valueAt(r, name), valuesByMoving[r - 1][i])) << "row " << r << " " << name;
    }
  EXPECT_EQ(table.displayTextAt(1, "VALOR"), "10,50");
  EXPECT_EQ(table.displayTextAt(3, "valor"), "1.234,00");  // names as findField takes them
  // The null VALOR of row 2 displays as an empty string, not as a formatted zero.
  EXPECT_EQ(table.displayTextAt(2, "VALOR"), "");
  EXPECT_EQ(table.valueAt(2, "NOME"), Variant("João"));

  EXPECT_EQ(table.recNo(), 2);
  EXPECT_EQ(table.state(), DatasetState::Browse);
  EXPECT_FALSE(table.eof());
  EXPECT_FALSE(table.bof());
  EXPECT_EQ(scrolls, 0);
  EXPECT_EQ(link.events, 0);
}

// While row 2 is in Edit, reading it returns the unposted buffer and the other rows return their
// stored values; the reads change neither state nor the modified flag, and cancel restores the
// stored value.
TEST_F(DatasetReadAtTest, EditedRowReadsTheEditBufferOthersTheirStoredValues) {
  table.setRecNo(2);
  table.edit();
  table.fieldByName("NOME").setAsString("joana");
  table.fieldByName("VALOR").setAsFloat(7);
  link.events = 0;
  EXPECT_EQ(table.valueAt(2, "NOME"), Variant("joana"));
  EXPECT_EQ(table.displayTextAt(2, "VALOR"), "7,00");
  EXPECT_EQ(table.valueAt(1, "NOME"), Variant("ana"));
  EXPECT_EQ(table.valueAt(3, "NOME"), Variant("carla"));
  EXPECT_EQ(table.state(), DatasetState::Edit);
  EXPECT_TRUE(table.modified());
  EXPECT_EQ(link.events, 0);
  table.cancel();
  EXPECT_EQ(table.valueAt(2, "NOME"), Variant("João"));
}

// The IDs of every display row, joined ("1 9 2 3").
std::string displayIds(const Dataset& table) {
  std::string out;
  for (int d = 0; d < table.displayRowCount(); ++d)
    out += (d ? " " : "") + table.displayValueAt(d, "ID").asText();
  return out;
}

// A pending insert is shown as a display row before the current row, or after the last row on
// append; for "middle" the cursor is on row 2, so the new ID 9 becomes display row 1 and the IDs
// read "1 9 2 3".
TEST_F(DatasetReadAtTest, ARowBeingInsertedIsADisplayRowWhereItWillBePosted) {
  struct Case {
    const char* name;
    int recNo;    // current row before the insert
    bool append;  // append() instead of insert()
    int newRow;   // display row of the new row
    const char* ids;
  };
  for (const Case& c : {Case{"start", 1, false, 0, "9 1 2 3"}, Case{"middle", 2, false, 1, "1 9 2 3"},
                        Case{"before last", 3, false, 2, "1 2 9 3"}, Case{"append", 1, true, 3, "1 2 3 9"}}) {
    // Each case runs once posting and once cancelling; both paths end with the table back to rows
    // 1 2 3, so the next run starts the same.
    for (const bool posting : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (posting ? " post" : " cancel"));
      table.setRecNo(c.recNo);
      c.append ? table.append() : table.insert();
      table.fieldByName("ID").setAsInteger(9);
      table.fieldByName("VALOR").setAsFloat(2);
      link.events = 0;

      // recordCount counts only the stored rows (3), while displayRowCount also counts the row
      // being inserted (4).
      EXPECT_EQ(table.recordCount(), 3);
      EXPECT_EQ(table.displayRowCount(), 4);
      EXPECT_EQ(table.displayCurrentRow(), c.newRow);
      EXPECT_EQ(table.insertDisplayRow(), c.newRow);
      EXPECT_EQ(displayIds(table), c.ids);
      EXPECT_EQ(table.displayTextAtRow(c.newRow, "VALOR"), "2,00");
      // By record number the stored rows read as stored: the new row has no number yet.
      for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(table.valueAt(r, "ID"), Variant(int64_t{r}));
        const int d = table.displayRowOfRecNo(r);
        EXPECT_EQ(table.recNoOfDisplayRow(d), r);
        EXPECT_EQ(table.displayValueAt(d, "ID"), Variant(int64_t{r}));
      }
      // The unposted row has no record number, so its display row maps to 0.
      EXPECT_EQ(table.recNoOfDisplayRow(c.newRow), 0);
      EXPECT_EQ(link.events, 0);  // reading tells nobody
      EXPECT_EQ(table.state(), DatasetState::Insert);

      if (posting) {
        table.post();
        EXPECT_EQ(table.displayRowCount(), 4);
        EXPECT_EQ(displayIds(table), c.ids);  // the posted row stays where it was shown
        EXPECT_EQ(table.displayCurrentRow(), c.newRow);
        // After posting, the record number is the display row plus one: for "middle", display row
        // 1 becomes record 2.
        EXPECT_EQ(table.recNo(), c.newRow + 1);
        // Deleting the posted row restores the three original rows for the next run.
        table.setRecNo(c.newRow + 1);
        table.deleteRecord();
      } else {
        table.cancel();
        EXPECT_EQ(table.displayRowCount(), 3);
        EXPECT_EQ(displayIds(table), "1 2 3");
        // After cancel, the current display row is again the record number minus one.
        EXPECT_EQ(table.displayCurrentRow(), table.recNo() - 1);
      }
      // Returns -1 when no insert is pending.
      EXPECT_EQ(table.insertDisplayRow(), -1);
      EXPECT_EQ(displayIds(table), "1 2 3");
    }
  }
}

// Editing a row changes its shown ID in place without adding a display row, and valueAt on that
// record also reads the edit buffer (7).
TEST_F(DatasetReadAtTest, DisplayRowsOfAnEditedRowAndOfAnEmptyOrClosedDataset) {
  table.setRecNo(2);
  table.edit();
  table.fieldByName("ID").setAsInteger(7);
  EXPECT_EQ(table.displayRowCount(), 3);
  EXPECT_EQ(table.displayCurrentRow(), 1);
  EXPECT_EQ(displayIds(table), "1 7 3");
  EXPECT_EQ(table.valueAt(2, "ID"), Variant(int64_t{7}));
  table.cancel();
  EXPECT_EQ(displayIds(table), "1 2 3");
  // Display rows run 0..2 here, so 3 and -1 raise DatasetError; an unknown field raises
  // FieldNotFound instead.
  EXPECT_THROW(table.displayValueAt(3, "ID"), DatasetError);
  EXPECT_THROW(table.displayValueAt(-1, "ID"), DatasetError);
  EXPECT_THROW(table.displayValueAt(0, "NADA"), FieldNotFound);

  MemTable empty;
  empty.setFieldDefs({{"ID", FieldType::Int32}});
  empty.open();
  EXPECT_EQ(empty.displayRowCount(), 0);
  EXPECT_EQ(empty.displayCurrentRow(), -1);
  // An insert into an empty dataset gives one display row at 0, while valueAt(1) still raises
  // because nothing is stored yet.
  empty.insert();
  empty.fieldByName("ID").setAsInteger(5);
  EXPECT_EQ(empty.displayRowCount(), 1);
  EXPECT_EQ(empty.displayCurrentRow(), 0);
  EXPECT_EQ(displayIds(empty), "5");
  EXPECT_THROW(empty.valueAt(1, "ID"), DatasetError);  // nothing stored yet
  // Closing leaves no display rows and -1 as the current display row, and reading a display row
  // then raises.
  empty.close();
  EXPECT_EQ(empty.displayRowCount(), 0);
  EXPECT_EQ(empty.displayCurrentRow(), -1);
  EXPECT_THROW(empty.displayValueAt(0, "ID"), DatasetError);
}

// Record numbers are valid only from 1 to recordCount (here 3), so 0, 4 and -1 raise DatasetError;
// an unknown field on a valid row raises FieldNotFound from both readers.
TEST_F(DatasetReadAtTest, OutOfRangeUnknownFieldAndClosedDatasetRaise) {
  struct Case {
    int recNo;
    const char* field;
    bool fieldMissing;
  };
  for (const Case& c :
       {Case{0, "ID", false}, Case{4, "ID", false}, Case{-1, "ID", false}, Case{1, "NADA", true}}) {
    if (c.fieldMissing) {
      EXPECT_THROW(table.valueAt(c.recNo, c.field), FieldNotFound);
      EXPECT_THROW(table.displayTextAt(c.recNo, c.field), FieldNotFound);
    } else {
      EXPECT_THROW(table.valueAt(c.recNo, c.field), DatasetError) << c.recNo;
      EXPECT_THROW(table.displayTextAt(c.recNo, c.field), DatasetError) << c.recNo;
    }
  }
  // A closed dataset raises even for a row that was valid while it was open.
  table.close();
  EXPECT_THROW(table.valueAt(1, "ID"), DatasetError);

  MemTable empty;
  empty.setFieldDefs({{"ID", FieldType::Int32}});
  empty.open();
  // An open empty dataset has no record 1.
  EXPECT_THROW(empty.valueAt(1, "ID"), DatasetError);
}

}  // namespace
}  // namespace zavro::db
