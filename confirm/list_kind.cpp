/*
 * Holds the data of the two list kinds and builds their work file names and patterns from each
 * kind's prefixes.
 */
#include "confirm/list_kind.h"

#include "core/names.h"

namespace confirm {

// The DX list reads fixed columns after two header lines and carries a prefix; the JA list reads
// comma-separated lines with no header.
const ListKind kDxList = {
    .entity = vocab::EntityKind::kDx,
    .master_file = names::kDxMasterFile,
    .status_file = names::kDxStatusFile,
    .status_new_file = names::kDxStatusNewFile,
    .work_prefix = names::kDxWorkPrefix,
    .sort_work_prefix = names::kDxSortWorkPrefix,
    .master_format = MasterFormat::kFixedColumns,
    .header_lines = 2,
    .capacity = 400,
    .has_prefix = true,
};

const ListKind kJaList = {
    .entity = vocab::EntityKind::kJa,
    .master_file = names::kJaMasterFile,
    .status_file = names::kJaStatusFile,
    .status_new_file = names::kJaStatusNewFile,
    .work_prefix = names::kJaWorkPrefix,
    .sort_work_prefix = names::kJaSortWorkPrefix,
    .master_format = MasterFormat::kCommaSeparated,
    .header_lines = 0,
    .capacity = 2500,
    .has_prefix = false,
};

// The fixed 0 gives two digits only for steps 1 to 9: step 3 gives work_prefix + 03.csv.
std::string WorkFileName(const ListKind& kind, int step) {
  return std::string(kind.work_prefix) + "0" + std::to_string(step) + ".csv";
}

// Each ? stands for one character, so the names of steps 01 to 09 all match.
std::string WorkFilePattern(const ListKind& kind) {
  return std::string(kind.work_prefix) + "??.csv";
}

std::string SortWorkFilePattern(const ListKind& kind) {
  return std::string(kind.sort_work_prefix) + names::kSortWorkSuffix;
}

}  // namespace confirm
