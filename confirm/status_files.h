// The status files DX_qsos.csv and JA_qsos.csv: the status tables between
// runs, with the masters' codes and names.
#pragma once
#include <string>
#include <string_view>

#include "confirm/build_context.h"
#include "core/file_system.h"
#include "confirm/list_kind.h"
#include "confirm/status_tables.h"

namespace confirm {

// One line of a status file, without its line end.
std::string StatusLine(const ListKind& kind, const EntityRow& row);
// Reads a line of that format; missing cells read as not worked.
EntityRow ParseStatusLine(const ListKind& kind, std::string_view line);

// Writes the table to app_dir + the kind's status file, through a new file
// renamed into place. Reports and returns false when it cannot.
bool SaveStatusFile(const BuildContext& ctx, const ListKind& kind, const StatusTable& table);

// Writes both status files as a pair: both new files whole and on the disk,
// then a marker, then the two renames. A failure before the renames leaves
// both old files; a kill between them is finished by CompleteStatusFiles.
bool SaveStatusFiles(const BuildContext& ctx, const StatusTable& dx, const StatusTable& ja);
// Finishes a pair replacement that was stopped after its marker (both new
// files become the status files), or drops the new files of one stopped
// before it (both old files stay). False when a finishing rename failed.
bool CompleteStatusFiles(const core::FileSystem& files, const std::string& app_dir);
// Reads the kind's status file into `table`. A missing file returns false
// silently (the caller opens the builder window); a file with more rows
// than the table holds is refused with a message.
bool LoadStatusFile(const BuildContext& ctx, const ListKind& kind, StatusTable& table);

bool SaveDxStatusFile(const BuildContext& ctx);  // from the shared DX table
bool SaveJaStatusFile(const BuildContext& ctx);
// Both status files into the shared tables (after CompleteStatusFiles),
// then both saved again as a pair. On any failure the shared tables and the
// files are left as they were.
bool LoadStatusFiles(const BuildContext& ctx);

}  // namespace confirm
