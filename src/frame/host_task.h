#pragma once
// The tasks zavro-host runs without the screen (ZAVRO_HOST_TASK): the readiness check
// of every company, and the export and import of the selected company's parameters.

#include <string>

namespace zavro::frame {

// Runs the task on the session's connection and company, its report on standard
// output. False with the reason in `failure` when it fails.
bool runHostTask(int task, const std::string& file, std::string& failure);

}  // namespace zavro::frame
