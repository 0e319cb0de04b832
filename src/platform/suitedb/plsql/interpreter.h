#pragma once
// Runs a parsed PL/SQL block on a session.

#include "platform/suitedb/statement_impl.h"

namespace suitedb::plsql {

struct Block;

// Runs the block with the caller's binds; returns the rows written by its SQL.
// On an error the block's work since its last COMMIT is undone (statement-level
// rollback inside an explicit transaction) and the error propagates.
int64_t runBlock(const Block& block, const detail::BindValues& binds, detail::SessionImpl& session);

}  // namespace suitedb::plsql
