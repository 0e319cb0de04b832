// The presentations of a build without the Qt rendering: scripts only.

#include "frame/host_presentation.h"

namespace zavro::frame {

std::unique_ptr<HostPresentation> makeHostPresentation(ZavroHostSession& session) {
  if (session.presentation == ZAVRO_PRESENT_SCRIPT) return makeScriptPresentation(session);
  return nullptr;
}

}  // namespace zavro::frame
