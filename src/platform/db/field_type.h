#pragma once
// Field data types and the per-field provider flags that drive the statements
// generated when cached changes are applied.

#include <cstdint>
#include <initializer_list>

namespace zavro::db {

enum class FieldType {
  Int8,      // NUMBER(0..2,0) after the connection's mapping rules
  Int16,     // NUMBER(3..4,0)
  Int32,     // NUMBER(5..8,0)
  Number,    // any other NUMBER: the client's default mapping (exact decimal held as it comes)
  Float,     // NUMBER(p,1..38), FLOAT: 64-bit floating point
  Text,      // VARCHAR2, CHAR
  Memo,      // CLOB: large text
  Blob,      // BLOB: large binary
  DateTime,  // DATE: date-time stamp
};

bool isIntegerType(FieldType t);
bool isNumericType(FieldType t);
bool isLargeObjectType(FieldType t);

// Provider flags: in update = written by INSERT and UPDATE; in where = compared in the
// WHERE clause of UPDATE and DELETE; in key = identifies the row.
enum class ProviderFlag : uint8_t { InUpdate = 1, InWhere = 2, InKey = 4 };

class ProviderFlags {
 public:
  constexpr ProviderFlags() = default;
  constexpr ProviderFlags(ProviderFlag f) : bits_(static_cast<uint8_t>(f)) {}
  constexpr ProviderFlags(std::initializer_list<ProviderFlag> flags) {
    for (auto f : flags) bits_ |= static_cast<uint8_t>(f);
  }
  constexpr bool has(ProviderFlag f) const { return (bits_ & static_cast<uint8_t>(f)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr ProviderFlags with(ProviderFlag f) const { return fromBits(bits_ | static_cast<uint8_t>(f)); }
  constexpr ProviderFlags without(ProviderFlag f) const { return fromBits(bits_ & ~static_cast<uint8_t>(f)); }
  friend constexpr bool operator==(ProviderFlags, ProviderFlags) = default;

  // The flags a field has when nobody set them: written and compared.
  static constexpr ProviderFlags defaults() { return {ProviderFlag::InUpdate, ProviderFlag::InWhere}; }
  static constexpr ProviderFlags key() {
    return {ProviderFlag::InUpdate, ProviderFlag::InWhere, ProviderFlag::InKey};
  }

 private:
  static constexpr ProviderFlags fromBits(unsigned b) {
    ProviderFlags p;
    p.bits_ = static_cast<uint8_t>(b);
    return p;
  }
  uint8_t bits_ = 0;
};

}  // namespace zavro::db
