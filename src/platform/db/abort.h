#pragma once
// The silent abort. A handler throws Abort to cancel what is running (a post, an
// insert, a click) without a message; every value it assigned before stays where
// it is. Event dispatch (datasets and the ui layer) lets it pass up to the point
// where the user's action began, which swallows it.

#include <exception>

namespace zavro::db {

class Abort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace zavro::db
