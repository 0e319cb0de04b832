#include "host/plugin.h"

#include <dlfcn.h>

#include <stdexcept>

namespace zavro::host {

// The plug-in stays mapped until the process ends (RTLD_NODELETE): the toolkits it
// carries keep process-wide state and exit handlers that must not point into
// unmapped code once LibExit has run.
Plugin::Plugin(const std::string& path)
    : path_(path), handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
  if (!handle_) throw std::runtime_error("cannot load the plug-in " + path + ": " + dlerror());
  DBSyncXE = reinterpret_cast<decltype(DBSyncXE)>(symbol("DBSyncXE"));
  SetEmpresa = reinterpret_cast<decltype(SetEmpresa)>(symbol("SetEmpresa"));
  Ex_F_ParametrosVenda = reinterpret_cast<decltype(Ex_F_ParametrosVenda)>(symbol("Ex_F_ParametrosVenda"));
  LibExit = reinterpret_cast<decltype(LibExit)>(symbol("LibExit"));
  ZavroHost_Control = reinterpret_cast<decltype(ZavroHost_Control)>(symbol("ZavroHost_Control"));
}

Plugin::~Plugin() {
  dlclose(handle_);
}

void* Plugin::symbol(const char* name) {
  void* s = dlsym(handle_, name);
  if (!s) {
    dlclose(handle_);
    throw std::runtime_error("the plug-in " + path_ + " has no export " + name);
  }
  return s;
}

}  // namespace zavro::host
