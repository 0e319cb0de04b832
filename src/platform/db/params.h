#pragma once
// Named, typed parameters of a query. Names match case-insensitively; a name used
// several times in the statement is one parameter.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/variant.h"

namespace zavro::db {

enum class ParamType { Unknown, Float, Text, DateTime, Integer, Variant };

class Param {
 public:
  explicit Param(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  ParamType dataType() const { return type_; }
  void setDataType(ParamType t) { type_ = t; }

  // Setting a value through a typed setter also gives the parameter that type.
  void setAsFloat(double v);
  void setAsString(const std::string& v);
  void setAsDateTime(DateTime v);
  void setAsInteger(int64_t v);
  // The variant's own type travels (the "bind with the variant's own type" case).
  void setValue(const Variant& v);
  void clear() { value_ = Variant{}; }

  const Variant& value() const { return value_; }
  bool isNull() const { return value_.isNull(); }
  // The value converted to the declared type, as it is bound.
  Variant boundValue() const;

 private:
  std::string name_;
  ParamType type_ = ParamType::Unknown;
  Variant value_;
};

class Params {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  Param& operator[](int i) { return *items_.at(i); }
  const Param& operator[](int i) const { return *items_.at(i); }
  Param* findParam(std::string_view name) const;
  // FieldNotFound-like error ("Parameter 'X' not found") when missing.
  Param& paramByName(std::string_view name) const;

  // Makes the list hold exactly these names, in order, keeping the type and value
  // of every parameter whose name stays.
  void syncNames(const std::vector<std::string>& names);

 private:
  std::vector<std::unique_ptr<Param>> items_;
};

// The bind names of a statement, in order of first appearance, each once
// (compared case-insensitively, first spelling kept). Skips string literals,
// quoted identifiers, comments and the PL/SQL ":=" operator.
std::vector<std::string> scanParameterNames(std::string_view sql);
// The same, remembered per text in the calling thread: queries made for one operation
// set the same few texts over and over. The reference is valid until the next call.
const std::vector<std::string>& parameterNamesOf(const std::string& sql);

}  // namespace zavro::db
