#pragma once
// The plug-in loaded with dlopen, its exports looked up, unloaded at the end.

#include <string>

#include "frame/host_interface.h"

namespace zavro::host {

class Plugin {
 public:
  // Throws std::runtime_error naming the file and the loader's reason.
  explicit Plugin(const std::string& path);
  ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  decltype(&::DBSyncXE) DBSyncXE;
  decltype(&::SetEmpresa) SetEmpresa;
  decltype(&::Ex_F_ParametrosVenda) Ex_F_ParametrosVenda;
  decltype(&::LibExit) LibExit;
  decltype(&::ZavroHost_Control) ZavroHost_Control;

 private:
  void* symbol(const char* name);
  std::string path_;
  void* handle_;
};

}  // namespace zavro::host
