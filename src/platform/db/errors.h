#pragma once
// Errors raised by the data-access layer.

#include <stdexcept>
#include <string>

namespace zavro::db {

// An error reported by the database, its text as the database gives it
// ("ORA-00001: unique constraint ... violated"); code 0 when it has no number.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// Misuse of a dataset: wrong state, empty dataset, missing required value.
class DatasetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A field or parameter name that the dataset does not have.
class FieldNotFound : public DatasetError {
 public:
  explicit FieldNotFound(const std::string& name)
      : DatasetError("Field '" + name + "' not found"), name_(name) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace zavro::db
