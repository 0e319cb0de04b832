#include "frame/export_guard.h"

#include <exception>

#include "platform/db/abort.h"
#include "platform/ui/interaction.h"

namespace zavro::frame {

namespace {

ExportErrorObserver& observer() {
  static ExportErrorObserver o;
  return o;
}

void report(const std::string& text) noexcept {
  try {
    if (observer()) observer()(text);
    ui::interaction().showError(text);
  } catch (...) {
    // The error box itself failed (a scripted run without an answer): the host
    // has been told through the observer; nothing may cross the export.
  }
}

}  // namespace

void setExportErrorObserver(ExportErrorObserver o) {
  observer() = std::move(o);
}

void runExport(const std::function<void()>& body) noexcept {
  try {
    body();
  } catch (const db::Abort&) {
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("Unexpected error.");
  }
}

}  // namespace zavro::frame
