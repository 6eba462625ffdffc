// Reading the entity masters DX_cfm.mas and JA_cfm.mas into status tables
// with every cell blank.
#pragma once
#include <string_view>

#include "confirm/build_context.h"
#include "confirm/list_kind.h"
#include "confirm/status_tables.h"

namespace confirm {

// One master line as an entity row (header lines are the caller's).
EntityRow ParseMasterLine(const ListKind& kind, std::string_view line);

// Reads app_dir + the kind's master into `table`. A missing master and one
// with more rows than the table holds are reported and return false.
bool LoadMaster(const BuildContext& ctx, const ListKind& kind, StatusTable& table);

}  // namespace confirm
