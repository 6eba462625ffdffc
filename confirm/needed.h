// What is still needed: the entities and areas not worked, or worked and not
// confirmed, on the chosen bands and mode groups, read from the status tables.
#pragma once
#include <string>
#include <vector>

#include "confirm/list_kind.h"
#include "confirm/status_tables.h"
#include "confirm/text_table.h"

namespace confirm {

enum class Need { kNew, kUnconfirmed };

struct NeededRow {
  const ListKind* kind = nullptr;
  const EntityRow* row = nullptr;  // in the table the list was made from
  Need need = Need::kNew;
};

// The rows of the table not confirmed on `band` (1..15, or kAllBands) in
// `mode` (1..6, or kAllModes), in the table's order: new when no cell there
// is worked, unconfirmed when one is worked and none confirmed.
std::vector<NeededRow> NeededRows(const ListKind& kind, const StatusTable& table, int band, int mode);

// One row's fields: kind DX or JA, the code, prefix (empty for an area) and
// name trimmed, need new or unconfirmed.
TextRow<5> NeededFields(const NeededRow& needed);

// "kind,code,prefix,name,need", then one line per row: kind DX or JA, the
// code, prefix (empty for an area) and name trimmed, need new or unconfirmed.
std::vector<std::string> NeededCsvLines(const std::vector<NeededRow>& rows);
// The same as a table for reading.
std::vector<std::string> NeededTableLines(const std::vector<NeededRow>& rows);

}  // namespace confirm
