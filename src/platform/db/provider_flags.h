#pragma once
// The two routines with which screens tune how a dataset writes its rows.

#include <string>
#include <vector>

#include "platform/db/dataset.h"

namespace zavro::db {

// For each named field, in order: set its provider flags to the given set and clear
// its required mark. FieldNotFound for a name the dataset does not have.
void SetFlagField(Dataset& dataset, const std::vector<std::string>& fieldNames, ProviderFlags flags);

// Makes the named fields (exact, case-sensitive names) the key: they get exactly
// {in update, in where, in key}; every other field loses "in where" and keeps the rest.
void SetFlagKey(Dataset& dataset, const std::vector<std::string>& keyNames);

}  // namespace zavro::db
