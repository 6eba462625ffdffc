// The status tables: for every entity of the DX master and every area of
// the domestic (JA) master, one status cell per band and mode. The program
// keeps one pair for the whole run; builds fill them, lookups read them and
// the link marks newly logged contacts in them.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/vocabulary.h"

namespace confirm {

inline constexpr int kTableBands = vocab::kBandCount;  // band 16 is filled by a build but never saved
inline constexpr int kSavedBands = vocab::kGridBandCount;
inline constexpr int kTableModes = vocab::kModeCount;

// Cell values: not worked, worked, confirmed.
inline constexpr char kNotWorked = ' ';
inline constexpr char kWorkedCell = '0';
inline constexpr char kConfirmedCell = '1';

struct EntityRow {
  std::string code;    // as read from the master or status file
  std::string prefix;  // DX only
  std::string name;
  std::array<char, kTableBands * kTableModes> cells;

  EntityRow() { cells.fill(kNotWorked); }
  // band 1..16, mode 1..6
  char& Cell(int band, int mode) { return cells[(band - 1) * kTableModes + (mode - 1)]; }
  char Cell(int band, int mode) const { return cells[(band - 1) * kTableModes + (mode - 1)]; }
};

// The entity count is rows.size(); row i + 1 is the entity row of that number.
struct StatusTable {
  std::vector<EntityRow> rows;
};

struct StatusTables {
  StatusTable dx;
  StatusTable ja;

  StatusTable& Of(vocab::EntityKind kind) { return kind == vocab::EntityKind::kDx ? dx : ja; }
  const StatusTable& Of(vocab::EntityKind kind) const { return kind == vocab::EntityKind::kDx ? dx : ja; }
};

}  // namespace confirm
