// DX entities and domestic areas go through the same build, status tables
// and status files; what differs between them is data, held here.
#pragma once
#include <cstddef>
#include <string>

#include "core/vocabulary.h"

namespace confirm {

enum class MasterFormat {
  kFixedColumns,    // header lines, then code 2-7, prefix 8-14, name 54-81
  kCommaSeparated,  // code,name, either possibly quoted
};

struct ListKind {
  vocab::EntityKind entity;
  const char* master_file;  // entity master beside the program
  const char* status_file;
  const char* status_new_file;  // the new status file before it replaces the old
  const char* work_prefix;  // work files are work_prefix + "01.csv" .. "03.csv"
  const char* sort_work_prefix;  // the engine's work files of this list's sort
  MasterFormat master_format;
  int header_lines;
  std::size_t capacity;  // rows the table holds
  bool has_prefix;       // the status file carries an entity prefix field
};

extern const ListKind kDxList;
extern const ListKind kJaList;

// "DX_cfm_01.csv" and alike; step 1 the QSO list, 2 sorted, 3 reduced.
std::string WorkFileName(const ListKind& kind, int step);
// "DX_cfm_??.csv": every work file of the kind.
std::string WorkFilePattern(const ListKind& kind);
// "DX_cfm_rankelwk.???": every work file the engine makes for the kind.
std::string SortWorkFilePattern(const ListKind& kind);

}  // namespace confirm
