// From a QSO list to the status table: the sort by the engine, the
// reduction to one line per code, band and mode, and its application.
#pragma once
#include <string>

#include "confirm/build_context.h"
#include "confirm/list_kind.h"

namespace confirm {

struct SortResult {
  int code = 0;         // the engine's result (low 16 bits); -1: no engine
  std::string message;  // what the engine left in the message buffer
};

// Calls the engine with the command, again while it answers busy (7000),
// letting pending window messages through before every call. Binds the
// engine at the first call.
SortResult RunSort(BuildContext& ctx, const std::string& command);

// "/k(2:20)  'IN'  'OUT'" for the kind's list files in app_dir.
std::string SortCommand(const std::string& app_dir, const ListKind& kind);

// Work file 01 into 02 through the engine; a failure is reported with the
// result code and the engine's message.
bool SortList(BuildContext& ctx, const ListKind& kind);
// Work file 02 into 03: of every run of lines with equal characters 2 to
// 17 only the last is kept.
bool ReduceList(BuildContext& ctx, const ListKind& kind);
// Work file 03 into the table: a cell not yet set takes the flag.
bool ApplyList(BuildContext& ctx, const ListKind& kind, StatusTable& table);

}  // namespace confirm
