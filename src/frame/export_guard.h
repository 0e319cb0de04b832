#pragma once
// Runs the body of an export so that nothing thrown crosses into the host: Abort
// ends it silently; any other error is shown in the error box of the interaction in
// force (the host's default handling of an error), and the export returns.

#include <functional>
#include <string>

namespace zavro::frame {

void runExport(const std::function<void()>& body) noexcept;

// Told of every error an export showed (the host program counts them).
using ExportErrorObserver = std::function<void(const std::string& text)>;
void setExportErrorObserver(ExportErrorObserver observer);

}  // namespace zavro::frame
