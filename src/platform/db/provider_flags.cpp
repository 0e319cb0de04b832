/*
 * Sets provider flags on a dataset's fields. SetFlagField looks each field up by name and throws
 * for an unknown one; SetFlagKey walks every field and compares names exactly.
 */
#include "platform/db/provider_flags.h"

#include <algorithm>

namespace zavro::db {

void SetFlagField(Dataset& dataset, const std::vector<std::string>& fieldNames, ProviderFlags flags) {
  for (const auto& name : fieldNames) {
    Field& f = dataset.fieldByName(name);
    f.setProviderFlags(flags);
    f.setRequired(false);
  }
}

void SetFlagKey(Dataset& dataset, const std::vector<std::string>& keyNames) {
  for (int i = 0; i < dataset.fieldCount(); ++i) {
    Field& f = dataset.field(i);
    const bool isKey = std::find(keyNames.begin(), keyNames.end(), f.fieldName()) != keyNames.end();
    // A key field's earlier flags are replaced, not merged.
    f.setProviderFlags(isKey ? ProviderFlags::key() : f.providerFlags().without(ProviderFlag::InWhere));
  }
}

}  // namespace zavro::db
