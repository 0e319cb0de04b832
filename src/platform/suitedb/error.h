#pragma once
#include <stdexcept>
#include <string>

namespace suitedb {

// A database error as the original reports it: "ORA-nnnnn: text".
// code() is the number (1017 for ORA-01017); 0 for errors without a number
// (for example "not connected").
class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& text);
  int code() const { return code_; }

 private:
  int code_;
};

// The message text for a code, for example oraMessage(942, "table or view does not exist")
// gives "ORA-00942: table or view does not exist".
std::string oraMessage(int code, const std::string& text);

// ORA-04030, for a statement that ran out of memory (std::bad_alloc).
Error outOfMemory();

}  // namespace suitedb
