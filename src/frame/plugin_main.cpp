// Library load: runs once when the host loads the plug-in.

#include "frame/library.h"

namespace {

__attribute__((constructor)) void loadLibrary() {
  try {
    zavro::frame::libraryLoad();
  } catch (...) {
    // Nothing can be shown before the host has called in; the exports then
    // report that the session does not exist.
  }
}

}  // namespace
