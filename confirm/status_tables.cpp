/*
 * Function-local statics provide one DX table and one JA table for the run, each created on first
 * use.
 */
#include "confirm/status_tables.h"

namespace confirm {

StatusTable& DxStatusTable() {
  static StatusTable table;
  return table;
}

StatusTable& JaStatusTable() {
  static StatusTable table;
  return table;
}

StatusTable& StatusTableOf(vocab::EntityKind kind) {
  return kind == vocab::EntityKind::kDx ? DxStatusTable() : JaStatusTable();
}

}  // namespace confirm
