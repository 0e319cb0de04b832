#pragma once
// The ways zavro-host has the library present its screens: a script run headless,
// real windows, or PNG files. One object per attached host session.

#include <memory>
#include <string>

#include "frame/host_interface.h"

namespace zavro::frame {

class HostPresentation {
 public:
  explicit HostPresentation(ZavroHostSession& session) : session_(session) {}
  virtual ~HostPresentation() = default;
  // Presents what is showing now (screens opened without modality); false when
  // that failed (the reason is in lastError).
  virtual bool run() = 0;

 protected:
  void fail(const std::string& text);
  ZavroHostSession& session_;
};

// The presentation the session asks for; nullptr when this build cannot give it.
std::unique_ptr<HostPresentation> makeHostPresentation(ZavroHostSession& session);

// Each presentation's maker.
std::unique_ptr<HostPresentation> makeScriptPresentation(ZavroHostSession& session);

}  // namespace zavro::frame
