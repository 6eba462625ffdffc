// From a QSO list to the status table: the sort by the engine, the
// reduction to one line per code, band and mode, and its application.
#pragma once
#include <string>

#include "confirm/build_context.h"
#include "confirm/list_kind.h"
#include "confirm/status_tables.h"

namespace confirm {

struct SortResult {
  int code = 0;         // the engine's result (low 16 bits); -1: no engine
  std::string message;  // what the engine left in the message buffer
};

// Calls the engine with the command, again while it answers busy (7000),
// letting pending window messages through before every call. Binds the
// engine at the first call.
SortResult RunSort(BuildContext& ctx, const std::string& command);

// "/k(2:20)  /TDX_cfm  'DX_cfm_01.csv'  'DX_cfm_02.csv'" (JA alike): the
// sort runs in the program folder and names its files relative to it, so
// that no character of the folder's path ("'", "@", a leading "/") meets the
// engine's command language; the engine's work files are named after the
// list, so the build knows them for its own.
std::string SortCommand(const ListKind& kind);

// Work file 01 into 02 through the engine, inside the program folder; a failure is reported with the
// result code and the engine's message.
bool SortList(BuildContext& ctx, const ListKind& kind);
// Work file 02 into 03: of every run of lines with equal characters 2 to
// 17 only the last is kept.
bool ReduceList(BuildContext& ctx, const ListKind& kind);
// Work file 03 into the table: a cell not yet set takes the flag.
bool ApplyList(BuildContext& ctx, const ListKind& kind, StatusTable& table);

}  // namespace confirm
