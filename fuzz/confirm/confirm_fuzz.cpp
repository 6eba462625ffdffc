// Fuzzes what the build reads from outside. The first byte picks what the
// rest is:
//   0: one logbook record (fields 1 to 14, then the three skip marks, split
//      at NUL bytes) through the export: a list line never holds a control
//      byte and always has the shape the sort and the reduction count on
//   1: a DX status file, 2: a JA status file, read from a scratch file: a
//      table read back from what it saves is saved the same again
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "confirm/export_log.h"
#include "confirm/status_files.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// `"CODE","BB","MM","F"`: the code at least 6 bytes, the rest fixed.
void CheckListLine(std::string_view line) {
  if (line.empty()) return;
  for (char c : line) Check(static_cast<unsigned char>(c) >= 0x20);
  constexpr std::size_t kTail = 15;  // ","BB","MM","F"
  Check(line.size() >= 1 + 6 + kTail && line.front() == '"');
  const std::string_view tail = line.substr(line.size() - kTail);
  Check(tail.substr(0, 3) == "\",\"" && tail.substr(5, 3) == "\",\"" &&
        tail.substr(10, 3) == "\",\"" && tail.back() == '"');
  Check(tail[13] == '0' || tail[13] == '1');
}

void FuzzExport(std::string_view data) {
  std::string parts[vocab::kLastReadField + 3];
  std::size_t n = 0;
  for (std::size_t start = 0; n < std::size(parts);) {
    const std::size_t nul = data.find('\0', start);
    parts[n++] = std::string(data.substr(start, nul - start));
    if (nul == std::string_view::npos) break;
    start = nul + 1;
  }
  confirm::RecordFields fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = parts[i];
  const vocab::SkipMarks skip{parts[vocab::kLastReadField], parts[vocab::kLastReadField + 1],
                              parts[vocab::kLastReadField + 2]};
  const confirm::ExportLines lines = confirm::ExportRecord(fields, skip);
  CheckListLine(lines.dx);
  CheckListLine(lines.ja);
}

std::string ScratchFolder() {
  static const std::string folder = [] {
    char name[] = "/tmp/confirm-fuzz-XXXXXX";
    const char* made = mkdtemp(name);
    if (!made) std::abort();
    return std::string(made) + "/";
  }();
  return folder;
}

void FuzzStatusFile(const confirm::ListKind& kind, std::string_view data) {
  SessionState state;
  state.app_dir = ScratchFolder();
  confirm::BuildContext ctx{state, {}, {}, {}, {}, {}, {}, nullptr, {}, {}, {}, {}};
  const std::string path = state.app_dir + kind.status_file;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
  confirm::StatusTable table;
  if (!confirm::LoadStatusFile(ctx, kind, table)) return;
  Check(table.rows.size() <= kind.capacity);
  for (const confirm::EntityRow& row : table.rows) {
    const std::string saved = confirm::StatusLine(kind, row);
    for (char c : saved) Check(c != '\n' && c != '\r');
    const confirm::EntityRow again = confirm::ParseStatusLine(kind, saved);
    Check(confirm::StatusLine(kind, again) == saved);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      FuzzExport(rest);
      break;
    case 1:
      FuzzStatusFile(confirm::kDxList, rest);
      break;
    default:
      FuzzStatusFile(confirm::kJaList, rest);
      break;
  }
  return 0;
}
