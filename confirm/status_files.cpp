/*
 * Writes and reads the status files, one comma-separated line per table row: a fixed-width code, a
 * prefix for kinds that have one, a name, and then one cell per saved band and mode. Saving writes
 * a new file and renames it over the old one. SaveStatusFiles replaces both files as a pair,
 * guarded by a marker file. CompleteStatusFiles runs before saving and loading: it finishes a pair
 * stopped after its marker, or discards new files left by a save that stopped earlier.
 * LoadStatusFiles reads both files into locals, moves them into the shared tables only if both
 * reads succeed, and then saves them back as a pair.
 */
#include "confirm/status_files.h"

#include "confirm/fields.h"
#include "text/fields.h"
#include "text/sjis.h"
#include "confirm/line_io.h"
#include "core/vocabulary.h"
#include "core/messages.h"
#include "core/names.h"

namespace confirm {
namespace {

// Field widths in bytes; the code's width comes from the vocabulary.
constexpr std::size_t kPrefixWidth = 7;
constexpr std::size_t kNameWidth = 28;

char SavedCell(char cell) {
  // Only worked and confirmed are saved; any other value, such as a flag applied from a list, is
  // written as not worked.
  return cell == kWorkedCell || cell == kConfirmedCell ? cell : kNotWorked;
}

char ReadCell(std::string_view field) {
  std::string_view value = sjis::TrimBlanks(field);
  // The first byte of the trimmed field becomes the cell, and a blank field reads as not worked.
  // Any other byte is kept, unlike the summary's strict reader.
  return value.empty() ? kNotWorked : value.front();
}

}  // namespace

std::string StatusLine(const ListKind& kind, const EntityRow& row) {
  // FitBytes cuts or pads to the width, so every line of a kind has its fields at the same byte
  // positions, and an overlong name loses its end.
  std::string line = sjis::FitBytes(row.code, vocab::kCodeWidth) + ",";
  if (kind.has_prefix) line += sjis::FitBytes(row.prefix, kPrefixWidth) + ",";
  line += sjis::FitBytes(row.name, kNameWidth);
  // Cells are written band by band, each band's modes in order; ParseStatusLine and the summary's
  // cell index rely on this order.
  for (int band = 1; band <= kSavedBands; ++band)
    for (int mode = 1; mode <= kTableModes; ++mode) {
      line += ',';
      line += SavedCell(row.Cell(band, mode));
    }
  return line;
}

EntityRow ParseStatusLine(const ListKind& kind, std::string_view line) {
  // No quoting in this format: split at every comma.
  const std::vector<std::string> fields = sjis::SplitFields(line, sjis::FieldQuotes::kPlain);
  EntityRow row;
  std::size_t at = 0;
  // A control byte in a damaged file would reach the labels and, saved again,
  // split or end the file.
  std::string room;
  auto next = [&]() {
    // Once past the last field, next yields empty text, so a short line still gives a whole row.
    return at < fields.size() ? std::string(WithoutControlBytes(fields[at++], room)) : std::string();
  };
  row.code = next();
  if (kind.has_prefix) row.prefix = next();
  row.name = next();
  for (int band = 1; band <= kSavedBands; ++band)
    for (int mode = 1; mode <= kTableModes; ++mode)
      row.Cell(band, mode) = at < fields.size() ? ReadCell(fields[at++]) : kNotWorked;
  return row;
}

namespace {

std::string NewFile(const std::string& app_dir, const ListKind& kind) {
  return app_dir + kind.status_new_file;
}

// The kind's new status file, whole and on the disk. Whatever is found under
// its name (a file left by a stopped save, or a link put there) is removed,
// never written through.
bool WriteNewStatusFile(const BuildContext& ctx, const ListKind& kind, const StatusTable& table) {
  const core::FileSystem& files = *ctx.files;
  const std::string temp = NewFile(ctx.paths.app_dir, kind);
  files.RemoveFile(temp);
  TextWriter out(files.OpenNewFile(temp));
  for (const EntityRow& row : table.rows) out.WriteLine(StatusLine(kind, row));
  // After a failed write or flush the partial new file is removed, and the failure is reported
  // under the status file's name.
  if (out.CloseToDisk(files)) return true;
  files.RemoveFile(temp);
  ctx.Report(msg::CannotWrite(ctx.paths.app_dir + kind.status_file));
  return false;
}

bool MoveNewIntoPlace(const core::FileSystem& files, const std::string& app_dir, const ListKind& kind) {
  return files.MoveFileOver(NewFile(app_dir, kind), app_dir + kind.status_file);
}

bool WriteMarker(const core::FileSystem& files, const std::string& path) {
  TextWriter marker(files.OpenNewFile(path));
  return marker.CloseToDisk(files);
}

}  // namespace

bool SaveStatusFile(const BuildContext& ctx, const ListKind& kind, const StatusTable& table) {
  const core::FileSystem& files = *ctx.files;
  const std::string& app_dir = ctx.paths.app_dir;
  // A pending pair is settled first, so this single rename cannot mix with a half-finished pair
  // replacement.
  if (!CompleteStatusFiles(files, app_dir) || !WriteNewStatusFile(ctx, kind, table)) return false;
  if (!MoveNewIntoPlace(files, app_dir, kind)) {
    files.RemoveFile(NewFile(app_dir, kind));
    ctx.Report(msg::CannotWrite(app_dir + kind.status_file));
    return false;
  }
  // The folder is synced so that the rename itself reaches the disk.
  files.SyncFolder(app_dir);
  return true;
}

bool SaveStatusFiles(const BuildContext& ctx, const StatusTable& dx, const StatusTable& ja) {
  const core::FileSystem& files = *ctx.files;
  const std::string& app_dir = ctx.paths.app_dir;
  const std::string marker = app_dir + names::kStatusPairMarker;
  // An earlier pair is finished first: its marker must not vouch for the
  // new files while they are being written.
  if (!CompleteStatusFiles(files, app_dir)) {
    ctx.Report(msg::CannotWrite(app_dir + kDxList.status_file));
    return false;
  }
  if (!WriteNewStatusFile(ctx, kDxList, dx)) return false;
  if (!WriteNewStatusFile(ctx, kJaList, ja)) {
    // The DX new file is removed too, so no unpaired new file outlives the failure.
    files.RemoveFile(NewFile(app_dir, kDxList));
    return false;
  }
  ctx.Checkpoint("status-new-written");
  // The marker is written only after both new files are on disk; from this point on, a stop leaves
  // the pair for CompleteStatusFiles to finish.
  if (!WriteMarker(files, marker)) {
    files.RemoveFile(marker);
    files.RemoveFile(NewFile(app_dir, kDxList));
    files.RemoveFile(NewFile(app_dir, kJaList));
    ctx.Report(msg::CannotWrite(app_dir + kDxList.status_file));
    return false;
  }
  // The sync makes the marker's folder entry durable before any rename happens.
  files.SyncFolder(app_dir);
  ctx.Checkpoint("status-marker-written");
  if (!MoveNewIntoPlace(files, app_dir, kDxList)) {
    // Nothing replaced yet: both old files stand.
    files.RemoveFile(marker);
    files.RemoveFile(NewFile(app_dir, kDxList));
    files.RemoveFile(NewFile(app_dir, kJaList));
    ctx.Report(msg::CannotWrite(app_dir + kDxList.status_file));
    return false;
  }
  ctx.Checkpoint("status-between-renames");
  // DX already holds the new table at this point, so a failure here leaves the pair half replaced
  // until it is completed later.
  if (!MoveNewIntoPlace(files, app_dir, kJaList)) {
    // The marker stays: the next start or save finishes the pair.
    ctx.Report(msg::CannotWrite(app_dir + kJaList.status_file));
    return false;
  }
  files.SyncFolder(app_dir);
  ctx.Checkpoint("status-renamed");
  // The marker goes only after both renames are synced; removing it earlier could let a stop leave
  // mixed files with nothing to finish them.
  files.RemoveFile(marker);
  files.SyncFolder(app_dir);
  return true;
}

bool CompleteStatusFiles(const core::FileSystem& files, const std::string& app_dir) {
  const std::string marker = app_dir + names::kStatusPairMarker;
  // Without a marker, any new file comes from a save stopped before its marker, so it is discarded
  // and the old files stand.
  if (!files.Readable(marker)) {
    files.RemoveFile(NewFile(app_dir, kDxList));
    files.RemoveFile(NewFile(app_dir, kJaList));
    return true;
  }
  bool finished = true;
  for (const ListKind* kind : {&kDxList, &kJaList})
    if (files.Readable(NewFile(app_dir, *kind))) finished = MoveNewIntoPlace(files, app_dir, *kind) && finished;
  files.SyncFolder(app_dir);
  // The marker stays while any rename failed, so the next start or save tries again.
  if (finished) files.RemoveFile(marker);
  files.SyncFolder(app_dir);
  return finished;
}

bool LoadStatusFile(const BuildContext& ctx, const ListKind& kind, StatusTable& table) {
  const std::string path = ctx.paths.app_dir + kind.status_file;
  LineReader in(*ctx.files, path);
  // No status file gives false without a report.
  if (!in.is_open()) return false;
  table.rows.clear();
  std::string_view line;
  while (in.Next(line)) {
    // The check runs before each push, so exactly capacity rows are accepted: with a capacity of 3
    // and 4 lines, the fourth line is reported.
    if (table.rows.size() == kind.capacity) {
      ctx.Report(msg::TooManyLines(path, kind.capacity));
      return false;
    }
    table.rows.push_back(ParseStatusLine(kind, line));
  }
  if (in.failed()) {
    ctx.Report(msg::CannotRead(path));
    return false;
  }
  return true;
}

bool SaveDxStatusFile(const BuildContext& ctx) {
  return SaveStatusFile(ctx, kDxList, ctx.tables.dx);
}

bool SaveJaStatusFile(const BuildContext& ctx) {
  return SaveStatusFile(ctx, kJaList, ctx.tables.ja);
}

bool LoadStatusFiles(const BuildContext& ctx) {
  // The result is ignored, and loading goes on with whatever files are in place.
  CompleteStatusFiles(*ctx.files, ctx.paths.app_dir);
  StatusTable dx, ja;
  // Reading into locals keeps the shared tables unchanged when either file fails.
  if (!LoadStatusFile(ctx, kDxList, dx) || !LoadStatusFile(ctx, kJaList, ja)) return false;
  ctx.tables.dx = std::move(dx);
  ctx.tables.ja = std::move(ja);
  // The save back rewrites both files in the saved format, with fixed widths and only worked or
  // confirmed cells kept.
  return SaveStatusFiles(ctx, ctx.tables.dx, ctx.tables.ja);
}

}  // namespace confirm
