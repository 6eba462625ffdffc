// The masters that travel beside the program: their shapes, and the three
// DX files agreeing on every entity's code.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "confirm/build.h"
#include "confirm/fields.h"
#include "tests/confirm/support.h"
#include "core/vocabulary.h"
#include "text/fields.h"
#include "text/sjis.h"

namespace confirm_test {
namespace {

// Files are found under the folder named by TOVARO_SOURCE_DIR, or under the current folder when it
// is unset, e.g. "./data/DX_cfm.mas".
std::string DataPath(const std::string& name) {
  const char* root = std::getenv("TOVARO_SOURCE_DIR");
  return std::string(root ? root : ".") + "/data/" + name;
}

// Only CR LF ends a line, so a lone LF stays inside it; a tail without CR LF fails the expectation
// and is dropped, so later counts cover complete lines only.
std::vector<std::string> Lines(const std::string& name) {
  std::string bytes = ReadFile(DataPath(name));
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << name << ": every line ends with CR LF";
    // Without this break, npos + 2 would wrap to 1 and the scan would start again near the
    // beginning of the file.
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST(ShippedMasters, DxEntitiesHaveLogbookCodesAndAgreeAcrossFiles) {
  ScratchFolder folder;
  Harness h(folder.path);
  // LoadMaster reads from the harness folder, so the shipped master is copied into the scratch
  // folder first.
  WriteFile(folder.path + "DX_cfm.mas", ReadFile(DataPath("DX_cfm.mas")));
  confirm::StatusTable dx;
  ASSERT_TRUE(confirm::LoadMaster(h.ctx, confirm::kDxList, dx));
  EXPECT_EQ(dx.rows.size(), 340u);  // the current DXCC entities of the 2023 country file

  // Codes are held six bytes wide: three digits from 500 up, an A, then two blanks.
  const std::regex code_shape("[5-9][0-9][0-9]A  ");
  std::map<std::string, std::string> code_of_prefix;
  std::set<std::string> codes;
  for (const confirm::EntityRow& row : dx.rows) {
    EXPECT_TRUE(std::regex_match(row.code, code_shape)) << row.code;
    // insert reports false for a code already seen, which catches duplicates.
    EXPECT_TRUE(codes.insert(row.code).second) << "twice: " << row.code;
    // Names go into comma-separated status lines, where a comma would split the field.
    EXPECT_EQ(row.name.find(','), std::string::npos);
    // Prefixes are held padded, e.g. "JA     ", so the key is trimmed to match the bare prefixes
    // of the other two files; operator[] on an unknown prefix yields an empty code, which then
    // fails the comparison.
    code_of_prefix[std::string(sjis::TrimBlanks(row.prefix))] = row.code;
  }
  EXPECT_EQ(code_of_prefix["JA"], "500A  ");
  EXPECT_EQ(code_of_prefix["1A"], "501A  ");  // first entity of the country file

  std::vector<std::string> master = Lines("Master_DX.csv");
  EXPECT_EQ(master.size(), dx.rows.size());
  for (const std::string& line : master) {
    std::vector<std::string> f = sjis::SplitFields(line, sjis::FieldQuotes::kEnclosing);
    ASSERT_GE(f.size(), 3u) << line;
    EXPECT_EQ(code_of_prefix[f[0]], f[1]) << line;
  }
  std::vector<std::string> prefixes = Lines("l_cty_thw.mas");
  EXPECT_EQ(prefixes.size(), dx.rows.size());
  for (const std::string& line : prefixes) {
    // The 7-byte column at 16 is the prefix and the 6-byte column at 23 the code, compared with
    // its padding, so the blanks must agree too.
    std::string prefix(sjis::TrimBlanks(confirm::Column(line, 16, 7)));
    EXPECT_EQ(code_of_prefix[prefix], confirm::Column(line, 23, 6)) << line;
  }
}

TEST(ShippedMasters, DomesticAreasAreThePrefecturesInShiftJis) {
  ScratchFolder folder;
  Harness h(folder.path);
  WriteFile(folder.path + "JA_cfm.mas", ReadFile(DataPath("JA_cfm.mas")));
  confirm::StatusTable ja;
  ASSERT_TRUE(confirm::LoadMaster(h.ctx, confirm::kJaList, ja));
  ASSERT_EQ(ja.rows.size(), 48u);
  EXPECT_EQ(ja.rows[0].code, "01    ");
  EXPECT_EQ(ja.rows[0].name, "\x96\x6b\x8a\x43\x93\xb9" + std::string(22, ' '));  // 北海道
  EXPECT_EQ(ja.rows[9].name.substr(0, 6), "\x93\x8c\x8b\x9e\x93\x73");            // 東京都
  // No area code may take the DX code shape, so areas and entities never share a code.
  for (const confirm::EntityRow& row : ja.rows) EXPECT_FALSE(vocab::IsDxCode(row.code)) << row.code;
}

TEST(ShippedMasters, StatusFileOfEveryEntityLoadsAndSavesUnchanged) {
  ScratchFolder folder;
  Harness h(folder.path);
  for (const char* master : {"DX_cfm.mas", "JA_cfm.mas"})
    WriteFile(folder.path + master, ReadFile(DataPath(master)));
  SetLog({{"JA1ABC", "7.025", "CW", "01", "  *"}, {"K1ABC", "21.2", "SSB", "601A", ""}});
  ASSERT_TRUE(confirm::BuildConfirmationLists(h.ctx));
  const std::string dx = ReadFile(folder.path + "DX_qsos.csv");
  // The DX status file has one line per entity, 340 in all, whatever the log holds.
  EXPECT_EQ(std::count(dx.begin(), dx.end(), '\n'), 340);
  ASSERT_TRUE(confirm::LoadStatusFiles(h.ctx));
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), dx);
}

}  // namespace
}  // namespace confirm_test
