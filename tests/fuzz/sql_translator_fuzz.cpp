// The SQL translator on any text: it answers with a translation or an ORA error,
// never a crash, a hang or an unbounded allocation.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/suitedb/error.h"
#include "platform/suitedb/sql/translator.h"

namespace {

// A catalog that knows one suite table and one routine, so that the resolution of
// names and the expansion of "*" are reached too.
class FuzzCatalog : public suitedb::sql::Catalog {
 public:
  bool isRoutine(const std::string& name) const override { return name == "ZAVRO.PKG_ZAVRO.GET_EMPRESA"; }
  bool isSequence(const std::string& name) const override { return name == "ZAVRO_VEN.SQ_PARAMETROS"; }
  std::optional<std::vector<suitedb::sql::CatalogColumn>> tableColumns(
      const std::string& name) const override {
    if (name != "ZAVRO_VEN.PARAMETROS" && name != "DUAL") return std::nullopt;
    return std::vector<suitedb::sql::CatalogColumn>{{"CODIGO_EMPRESA", "NUMBER(9)"},
                                                    {"NOME", "VARCHAR2(60)"}};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzCatalog catalog;
  try {
    suitedb::sql::translate(std::string_view(reinterpret_cast<const char*>(data), size), catalog);
  } catch (const suitedb::Error&) {
  }
  return 0;
}
