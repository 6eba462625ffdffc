#include "list_kind.h"

namespace confirm {

const ListKind kDxList = {0,   "DX_cfm.mas", "DX_qsos.csv", "DX_cfm_", MasterFormat::kFixedColumns,
                          2,   400,          true,          &DxStatusTable};
const ListKind kJaList = {1,    "JA_cfm.mas", "JA_qsos.csv", "JA_cfm_", MasterFormat::kCommaSeparated,
                          0,    2500,         false,         &JaStatusTable};

std::string WorkFileName(const ListKind& kind, int step) {
  return std::string(kind.work_prefix) + "0" + std::to_string(step) + ".csv";
}

std::string WorkFilePattern(const ListKind& kind) {
  return std::string(kind.work_prefix) + "??.csv";
}

}  // namespace confirm
