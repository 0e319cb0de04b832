// The shared library as the host sees it: exactly the four exports of the suite
// and the host program's control, all reachable with dlsym.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string kPlugin = std::string(ZAVRO_BINARY_DIR) + "/src/frame/libparametros_venda.so";

std::set<std::string> definedDynamicSymbols(const std::string& path) {
  std::set<std::string> names;
  FILE* pipe = popen(("nm -D --defined-only '" + path + "'").c_str(), "r");
  if (!pipe) return names;
  std::array<char, 512> line{};
  while (fgets(line.data(), line.size(), pipe)) {
    std::istringstream fields(line.data());
    std::string address, kind, name;
    if (fields >> address >> kind >> name) names.insert(name);
  }
  pclose(pipe);
  return names;
}

TEST(Plugin, ExportsOnlyTheSuiteEntryPointsAndTheHostControl) {
  EXPECT_EQ(definedDynamicSymbols(kPlugin),
            (std::set<std::string>{"DBSyncXE", "SetEmpresa", "Ex_F_ParametrosVenda", "LibExit",
                                   "ZavroHost_Control"}));
}

TEST(Plugin, LoadsAndReleasesThroughItsExports) {
  // Loaded as zavro-host loads it: kept mapped after dlclose.
  void* handle = dlopen(kPlugin.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  ASSERT_NE(handle, nullptr) << dlerror();
  for (const char* name : {"DBSyncXE", "SetEmpresa", "Ex_F_ParametrosVenda", "LibExit", "ZavroHost_Control"})
    EXPECT_NE(dlsym(handle, name), nullptr) << name;
  auto libExit = reinterpret_cast<void (*)()>(dlsym(handle, "LibExit"));
  ASSERT_NE(libExit, nullptr);
  libExit();
  EXPECT_EQ(dlclose(handle), 0);
}

}  // namespace
