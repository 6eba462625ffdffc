/*
 * Counts worked and confirmed entities per saved band from the status tables, and formats the
 * counts as a text table, as CSV, or as a report that also lists the entities still needed on the
 * current band. CountTable does the counting: a row counts at most once per band, and once more in
 * the extra "all" slot if any saved band has it. ReadStatusForSummary is stricter than
 * LoadStatusFile: it requires the exact field count, accepts only "0" or "1" as set cells, and
 * refuses an empty file.
 */
#include "confirm/summary.h"

#include "confirm/line_io.h"
#include "confirm/status_files.h"
#include "core/names.h"
#include "core/vocabulary.h"
#include "text/fields.h"
#include "text/sjis.h"

namespace confirm {
namespace {

constexpr const char* kNeededOnThisBand = "needed on this band";
// Width of one line of the needed list before it wraps.
constexpr std::size_t kNeededLineWidth = 96;
// Cells per saved line; band 16 is not among them.
constexpr int kCellCount = kSavedBands * kTableModes;

bool Worked(char cell) { return cell == kWorkedCell || cell == kConfirmedCell; }

// With kAllModes any mode counts, otherwise only the given one; worked includes confirmed, so per
// row confirmed never exceeds worked.
Tally RowOnBand(const EntityRow& row, int band, int mode) {
  Tally t;
  for (int m = 1; m <= kTableModes; ++m) {
    if (mode != kAllModes && m != mode) continue;
    t.worked |= Worked(row.Cell(band, m));
    t.confirmed |= row.Cell(band, m) == kConfirmedCell;
  }
  return t;
}

std::string Padded(std::string text, std::size_t width) {
  // Right-aligns by padding on the left; a text longer than the width is kept whole and widens its
  // column.
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

char StrictCell(std::string_view field) {
  std::string_view value = sjis::TrimBlanks(field);
  // Only an exact "0" or "1" after trimming is set; any other flag reads as not worked.
  if (value == "0") return kWorkedCell;
  if (value == "1") return kConfirmedCell;
  return kNotWorked;
}

// The code and name, plus the prefix for kinds that have one, come before the cells.
std::size_t FieldCount(const ListKind& kind) { return (kind.has_prefix ? 3 : 2) + kCellCount; }

}  // namespace

Tally RowTally(const EntityRow& row, int band, int mode) {
  // A single band is read directly; kAllBands ORs the saved bands, so an entity counts once
  // however many bands it has.
  if (band != kAllBands) return RowOnBand(row, band, mode);
  Tally any;
  for (int b = 1; b <= kSavedBands; ++b) {
    const Tally t = RowOnBand(row, b, mode);
    any.worked |= t.worked;
    any.confirmed |= t.confirmed;
  }
  return any;
}

BandTallies CountTable(const StatusTable& table, int mode) {
  // Slots 0 to kSavedBands-1 are the bands and slot kSavedBands is the "all" row: a row worked on
  // bands 1 and 3 adds 1 to slots 0 and 2 and 1 to the "all" slot.
  BandTallies tallies{};
  for (const EntityRow& row : table.rows) {
    Tally any;
    for (int band = 1; band <= kSavedBands; ++band) {
      const Tally t = RowOnBand(row, band, mode);
      tallies[band - 1].worked += t.worked;
      tallies[band - 1].confirmed += t.confirmed;
      any.worked |= t.worked;
      any.confirmed |= t.confirmed;
    }
    tallies[kSavedBands].worked += any.worked;
    tallies[kSavedBands].confirmed += any.confirmed;
  }
  return tallies;
}

Summary Summarize(const StatusTable& dx, const StatusTable& ja, int mode) {
  return {CountTable(dx, mode), CountTable(ja, mode)};
}

int SummaryModeOf(const std::string& name) {
  // An empty name means all modes, and an unknown name gives -1.
  if (name.empty()) return kAllModes;
  for (int mode = 1; mode <= vocab::kModeCount; ++mode)
    if (name == vocab::ModeGroupName(mode)) return mode;
  return -1;
}

std::string SummaryBandLabel(int row) {
  // The row index is the band minus one; the row after the bands is labeled "all".
  if (row == kSavedBands) return "all";
  return std::string(sjis::TrimBlanks(vocab::BandRowLabel(row + 1)));
}

std::vector<std::string> SummaryTableLines(const Summary& s) {
  std::vector<std::string> lines{"band    DX wkd  DX cfm  JA wkd  JA cfm"};
  for (int row = 0; row <= kSavedBands; ++row) {
    // The label is right-aligned to 4 bytes, then worked and confirmed are each right-aligned to
    // 8, DX before JA, under the heading's columns.
    std::string line = Padded(SummaryBandLabel(row), 4) + "  ";
    for (const Tally& t : {s.dx[row], s.ja[row]})
      line += Padded(std::to_string(t.worked), 8) + Padded(std::to_string(t.confirmed), 8);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> SummaryCsvLines(const Summary& s) {
  std::vector<std::string> lines{"band,dx_worked,dx_confirmed,ja_worked,ja_confirmed"};
  for (int row = 0; row <= kSavedBands; ++row)
    lines.push_back(SummaryBandLabel(row) + "," + std::to_string(s.dx[row].worked) + "," +
                    std::to_string(s.dx[row].confirmed) + "," + std::to_string(s.ja[row].worked) +
                    "," + std::to_string(s.ja[row].confirmed));
  return lines;
}

std::string SummaryRowName(const ListKind& kind, const EntityRow& row) {
  std::string_view prefix = sjis::TrimBlanks(row.prefix);
  // DX rows show their prefix when it is not blank and the code otherwise; JA rows always show the
  // code.
  return std::string(kind.has_prefix && !prefix.empty() ? prefix : sjis::TrimBlanks(row.code));
}

std::vector<std::string> NeededOnBand(const ListKind& kind, const StatusTable& table, int band) {
  std::vector<std::string> needed;
  for (const EntityRow& row : table.rows)
    if (!RowOnBand(row, band, kAllModes).worked) needed.push_back(SummaryRowName(kind, row));
  return needed;
}

std::vector<std::string> SummaryReport(const Summary& summary, int current_band,
                                       const StatusTable& dx, const StatusTable& ja) {
  std::vector<std::string> lines = SummaryTableLines(summary);
  // Without a current grid band the report is the table alone.
  if (current_band < 1 || current_band > kSavedBands) return lines;
  lines.push_back("");
  lines.push_back(std::string(kNeededOnThisBand) + " (" + SummaryBandLabel(current_band - 1) + "):");
  for (const auto& [kind, table] : {std::pair{&kDxList, &dx}, std::pair{&kJaList, &ja}}) {
    const std::vector<std::string> needed = NeededOnBand(*kind, *table, current_band);
    std::string line = std::string(kind == &kDxList ? "DX" : "JA") + " (" +
                       std::to_string(needed.size()) + "):";
    for (const std::string& name : needed) {
      // A name that would pass the width starts a new line indented by three blanks: a 94-byte
      // line plus a blank and a 4-byte name makes 99, which is over 96, so it wraps. A single name
      // longer than the width still goes on one line.
      if (line.size() + 1 + name.size() > kNeededLineWidth) {
        lines.push_back(line);
        line = "   ";
      }
      line += " " + name;
    }
    lines.push_back(line);
  }
  return lines;
}

int CurrentGridBand(const hostlink::Entry& entry) {
  // With no call entered there is no current band.
  if (sjis::IsBlank(entry.call)) return 0;
  const int band = vocab::BandIndexOf(vocab::NumericValue(entry.band_mhz));
  // A frequency outside the saved bands, band 16 included, gives 0, and the report then has no
  // needed list.
  return band >= 1 && band <= kSavedBands ? band : 0;
}

bool WriteSummaryReport(const std::string& app_dir, const StatusTables& tables, const hostlink::Entry& entry,
                        const core::FileSystem& files) {
  const StatusTable& dx = tables.dx;
  const StatusTable& ja = tables.ja;
  // The report goes through a replacing file, and Commit's result is the function's result.
  ReplacingFile out(files, app_dir + names::kSummaryFile);
  for (const std::string& line : SummaryReport(Summarize(dx, ja, kAllModes), CurrentGridBand(entry), dx, ja))
    out.WriteLine(line);
  return out.Commit();
}

bool ReadStatusForSummary(const core::FileSystem& files, const std::string& app_dir, const ListKind& kind, StatusTable& table,
                          std::string& error) {
  const std::string path = app_dir + kind.status_file;
  LineReader in(files, path);
  if (!in.is_open()) {
    error = path + ": missing";
    return false;
  }
  table.rows.clear();
  std::string_view line;
  while (in.Next(line)) {
    // number is the line being read, counted from 1, and is used in the error texts.
    const std::size_t number = table.rows.size() + 1;
    const std::vector<std::string> fields = sjis::SplitFields(line, sjis::FieldQuotes::kPlain);
    // Capacity is checked before the field count, so a surplus line is refused as too many lines
    // even when it is also damaged.
    if (number > kind.capacity) {
      error = path + ": more than " + std::to_string(kind.capacity) + " lines";
      return false;
    }
    if (fields.size() != FieldCount(kind)) {
      error = path + ": damaged at line " + std::to_string(number) + " (" +
              std::to_string(fields.size()) + " fields, " + std::to_string(FieldCount(kind)) +
              " expected)";
      return false;
    }
    // ParseStatusLine supplies the code, prefix and name, and its cells are then overwritten by
    // the strict reading.
    EntityRow row = ParseStatusLine(kind, line);
    // first_cell is 2 or 3, the number of label fields in front of the cells.
    const std::size_t first_cell = FieldCount(kind) - kCellCount;
    for (int band = 1; band <= kSavedBands; ++band)
      for (int mode = 1; mode <= kTableModes; ++mode)
        row.Cell(band, mode) = StrictCell(fields[first_cell + (band - 1) * kTableModes + (mode - 1)]);
    table.rows.push_back(std::move(row));
  }
  if (in.failed()) {
    error = path + ": cannot be read";
    return false;
  }
  // An empty file is refused, even though it opened and read without error.
  if (table.rows.empty()) {
    error = path + ": empty";
    return false;
  }
  return true;
}

}  // namespace confirm
