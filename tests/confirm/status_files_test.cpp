// Status file lines, the masters' formats, and the files on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "confirm/build.h"
#include "core/file_system.h"
#include "core/file_patterns.h"
#include "text/sjis.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

using confirm::EntityRow;
using confirm::kDxList;
using confirm::kJaList;

std::string Blanks(int groups) {
  std::string s;
  for (int i = 0; i < groups; ++i) s += ", , , , , , ";
  return s;
}

TEST(StatusLine, NeverWorkedEntityIsItsFieldsAndNinetyBlanks) {
  EntityRow row;
  row.code = "601A";
  row.prefix = "K";
  row.name = "United States of America";
  EXPECT_EQ(confirm::StatusLine(kDxList, row),
            "601A  ,K      ,United States of America    " + Blanks(15));
  EXPECT_EQ(confirm::StatusLine(kDxList, row).size(), 223u);
}

TEST(StatusLine, TwentyOneMegahertzSsbIsTheThirtyEighthCell) {
  EntityRow row;
  row.Cell(7, 2) = '1';
  row.Cell(16, 1) = '1';  // held, never saved
  row.Cell(1, 1) = 'x';   // anything but 0 and 1 is saved blank
  std::string line = confirm::StatusLine(kDxList, row);
  std::string cells = line.substr(43);  // from the comma after the name
  EXPECT_EQ(cells, Blanks(6) + ", ,1, , , , " + Blanks(8));
  EXPECT_EQ(cells[2 * 38 - 1], '1');  // every cell behind its comma
}

TEST(StatusLine, FieldsAreCutToTheirWidths) {
  EntityRow row;
  row.code = "1234567";
  row.prefix = "ABCDEFGH";
  row.name = std::string(30, 'N');
  EXPECT_EQ(confirm::StatusLine(kDxList, row).substr(0, 44),
            "123456,ABCDEFG," + std::string(28, 'N') + ",");
}

TEST(StatusLine, JapaneseNameLongerThan28BytesIsCutWhole) {
  const std::string hachi = "\x94\xaa";  // 八
  EntityRow row;
  row.code = "1001";
  row.name = "1" + std::string(14, 'x');  // 15 bytes: the 7th 八 would straddle byte 28
  for (int i = 0; i < 10; ++i) row.name += hachi;
  std::string six;
  for (int i = 0; i < 6; ++i) six += hachi;
  std::string line = confirm::StatusLine(kJaList, row);
  EXPECT_EQ(line.substr(0, 36), "1001  ,1" + std::string(14, 'x') + six + " ,");
  EXPECT_EQ(line.size(), 215u);
}

// Found by fuzzing: a lone CR (or 0x1A) inside a field of a damaged file
// was saved back into the file as it stood.
TEST(StatusLine, ControlBytesOfADamagedLineBecomeBlanks) {
  const confirm::EntityRow row =
      confirm::ParseStatusLine(confirm::kJaList, "101\r  ,Hok\x1A" "kaido,1\r,0");
  EXPECT_EQ(row.code, "101   ");
  EXPECT_EQ(row.name, "Hok kaido");
  const std::string saved = confirm::StatusLine(confirm::kJaList, row);
  EXPECT_EQ(saved.find_first_of("\r\n\x1A"), std::string::npos);
  EXPECT_EQ(row.Cell(1, 1), '1');
}

TEST(StatusFiles, LoadingAndSavingReproducesEveryByte) {
  ScratchFolder folder;
  Harness h(folder.path);
  CopyFixture("expected_DX_qsos.csv", folder.path, "DX_qsos.csv");
  CopyFixture("expected_JA_qsos.csv", folder.path, "JA_qsos.csv");
  ASSERT_TRUE(confirm::LoadStatusFiles(h.ctx));
  EXPECT_EQ(h.tables.dx.rows.size(), 3u);
  EXPECT_EQ(h.tables.dx.rows[1].Cell(7, 2), '0');
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), ReadFile(FixturePath("expected_DX_qsos.csv")));
  EXPECT_EQ(ReadFile(folder.path + "JA_qsos.csv"), ReadFile(FixturePath("expected_JA_qsos.csv")));
  EXPECT_TRUE(h.boxes.empty());
}

TEST(StatusFiles, MissingFileFailsQuietlyAndKeepsTheTables) {
  ScratchFolder folder;
  Harness h(folder.path);
  h.tables.dx.rows.assign(2, EntityRow());
  CopyFixture("expected_DX_qsos.csv", folder.path, "DX_qsos.csv");  // JA missing
  EXPECT_FALSE(confirm::LoadStatusFiles(h.ctx));
  EXPECT_TRUE(h.boxes.empty());
  EXPECT_EQ(h.tables.dx.rows.size(), 2u);
}

TEST(StatusFiles, MoreRowsThanTheTableHoldsAreRefused) {
  ScratchFolder folder;
  Harness h(folder.path);
  std::string line = "601A  ,K      ,United States of America    " + Blanks(15) + "\r\n";
  std::string file;
  for (int i = 0; i < 401; ++i) file += line;
  WriteFile(folder.path + "DX_qsos.csv", file);
  CopyFixture("expected_JA_qsos.csv", folder.path, "JA_qsos.csv");
  EXPECT_FALSE(confirm::LoadStatusFiles(h.ctx));
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_NE(h.boxes[0].find("DX_qsos.csv の行数が多すぎます（最大 400 行）"), std::string::npos);
  EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), file);  // untouched
}

// The JA status file cannot be replaced (a folder stands in its name): the
// DX file is already new, so the pair's marker must stay until the JA file
// follows, or a start would keep new DX beside old JA for good.
TEST(StatusFiles, ASecondRenameThatFailsLeavesThePairToBeFinished) {
  ScratchFolder folder;
  Harness h(folder.path);
  const std::string dx = folder.path + "DX_qsos.csv", ja = folder.path + "JA_qsos.csv";
  const std::string marker = folder.path + "qsos_pair.new";
  WriteFile(dx, "old DX\r\n");
  ASSERT_TRUE(test::MakeDir(ja));
  confirm::StatusTable dx_table, ja_table;
  dx_table.rows.resize(1);
  dx_table.rows[0].code = "601A";
  ja_table.rows.resize(1);
  ja_table.rows[0].code = "1001";
  const std::string new_dx = confirm::StatusLine(kDxList, dx_table.rows[0]) + "\r\n";
  const std::string new_ja = confirm::StatusLine(kJaList, ja_table.rows[0]) + "\r\n";

  EXPECT_FALSE(confirm::SaveStatusFiles(h.ctx, dx_table, ja_table));
  EXPECT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(ReadFile(dx), new_dx);
  EXPECT_TRUE(Exists(marker));
  EXPECT_EQ(ReadFile(folder.path + "JA_qsos.csv.new"), new_ja);

  // Still in the way at the next start: nothing is given up.
  EXPECT_FALSE(confirm::CompleteStatusFiles(core::PlatformFileSystem(), folder.path));
  EXPECT_TRUE(Exists(marker));
  EXPECT_EQ(ReadFile(folder.path + "JA_qsos.csv.new"), new_ja);

  // Once the way is clear the pair is finished: both new.
  std::filesystem::remove(std::filesystem::path(ja));
  EXPECT_TRUE(confirm::CompleteStatusFiles(core::PlatformFileSystem(), folder.path));
  EXPECT_EQ(ReadFile(dx), new_dx);
  EXPECT_EQ(ReadFile(ja), new_ja);
  EXPECT_FALSE(Exists(marker));
  EXPECT_FALSE(Exists(folder.path + "JA_qsos.csv.new"));
}

TEST(Masters, ColumnsAndFields) {
  EntityRow dx = confirm::ParseMasterLine(
      kDxList, " 500A  JA     " + std::string(39, '.') + "Japan" + std::string(23, ' ') + "tail");
  EXPECT_EQ(dx.code, "500A  ");
  EXPECT_EQ(dx.prefix, "JA     ");
  EXPECT_EQ(dx.name, "Japan" + std::string(23, ' '));
  EntityRow short_line = confirm::ParseMasterLine(kDxList, " 501A  1A");
  EXPECT_EQ(short_line.code, "501A  ");
  EXPECT_EQ(short_line.prefix, "1A");
  EXPECT_EQ(short_line.name, "");

  EntityRow ja = confirm::ParseMasterLine(kJaList, R"("01","北海道")");
  EXPECT_EQ(ja.code, "01    ");
  EXPECT_EQ(ja.name.size(), 28u);
  EntityRow plain = confirm::ParseMasterLine(kJaList, "1234567,Name, with comma");
  EXPECT_EQ(plain.code, "123456");
  EXPECT_EQ(plain.name, "Name" + std::string(24, ' '));
  EntityRow comma = confirm::ParseMasterLine(kJaList, R"("12","a,b")");
  EXPECT_EQ(comma.name.substr(0, 3), "a b");
}

TEST(Masters, MoreRowsThanTheTableHoldsAreRefused) {
  ScratchFolder folder;
  Harness h(folder.path);
  std::string file;
  for (int i = 0; i < 2501; ++i) file += "10,x\r\n";
  WriteFile(folder.path + "JA_cfm.mas", file);
  confirm::StatusTable table;
  EXPECT_FALSE(confirm::LoadMaster(h.ctx, kJaList, table));
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(h.boxes[0], folder.path + "JA_cfm.mas の行数が多すぎます（最大 2500 行）");
  file.resize(file.size() - 6);
  WriteFile(folder.path + "JA_cfm.mas", file);
  EXPECT_TRUE(confirm::LoadMaster(h.ctx, kJaList, table));
  EXPECT_EQ(table.rows.size(), 2500u);
}

// The DX master's two header lines, and one entity line (Japan).
const std::string kDxMasterHeader = "header\r\nheader\r\n";
const std::string kDxMasterJapan = " 500A  JA     " + std::string(39, '.') + "Japan\r\n";

// A code that names no entity, or that would end or split the lines it
// travels in, is refused with the line it stands on (header lines counted);
// the first such line is named. A master of NUL bytes is one such line.
TEST(Masters, ALineWithAnUnusableCodeIsRefusedByNumber) {
  const std::string& dx_header = kDxMasterHeader;
  const std::string& dx_line = kDxMasterJapan;
  struct Case {
    const char* what;
    const confirm::ListKind& kind;
    std::string file;
    long line;
  } cases[] = {
      {"NUL bytes", kJaList, std::string(726, '\0'), 1},
      {"empty code", kJaList, "01,Hokkaido\r\n  ,Aomori\r\n", 2},
      {"tab in a code", kJaList, "01,Hokkaido\r\n02,Aomori\r\n0\t3,Iwate\r\n", 3},
      {"0x1A in a code", kJaList, "01\x1A,Hokkaido\r\n", 1},
      {"quote in a code", kJaList, "01,Hokkaido\r\n0\"2,Aomori\r\n", 2},
      {"quoted code holding a quote", kJaList, "01,Hokkaido\r\n\"0\"\"2\",Aomori\r\n", 2},
      {"empty code after a blank line", kJaList, "01,Hokkaido\r\n\r\n,Aomori\r\n", 3},
      {"DX line without a code", kDxList, dx_header + dx_line + "       JA\r\n", 4},
      {"DX code with NUL", kDxList, dx_header + std::string(" 50\0A  JA\r\n", 11) + dx_line, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    Harness h(folder.path);
    WriteFile(folder.path + c.kind.master_file, c.file);
    confirm::StatusTable table;
    EXPECT_FALSE(confirm::LoadMaster(h.ctx, c.kind, table));
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0], folder.path + c.kind.master_file + " の " + std::to_string(c.line) +
                              " 行目のコードが使えません（空か、制御文字か \" を含んでいます）");
  }
}

// A blank line (as an editor leaves after the last line) describes no
// entity and is passed over; the lines around it are read as they stand.
TEST(Masters, BlankLinesArePassedOver) {
  const std::string& dx_header = kDxMasterHeader;
  const std::string& dx_line = kDxMasterJapan;
  struct Case {
    const char* what;
    const confirm::ListKind& kind;
    std::string file;
    std::vector<std::string> codes;
  } cases[] = {
      {"trailing CR LF", kJaList, "01,Hokkaido\r\n\r\n", {"01    "}},
      {"several, blanks and a tab", kJaList, "\r\n01,Hokkaido\r\n  \r\n\t\n02,Aomori\r\n\r\n\r\n",
       {"01    ", "02    "}},
      {"DX master", kDxList, dx_header + dx_line + "\r\n" + dx_line + "   \r\n", {"500A  ", "500A  "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    Harness h(folder.path);
    WriteFile(folder.path + c.kind.master_file, c.file);
    confirm::StatusTable table;
    EXPECT_TRUE(confirm::LoadMaster(h.ctx, c.kind, table));
    EXPECT_TRUE(h.boxes.empty()) << (h.boxes.empty() ? "" : h.boxes[0]);
    std::vector<std::string> codes;
    for (const EntityRow& row : table.rows) codes.push_back(row.code);
    EXPECT_EQ(codes, c.codes);
  }
}

// Control bytes in a prefix or name would reach the status files and split
// or end their lines: they become blanks, as in the log's own texts.
TEST(Masters, ControlBytesInLabelsBecomeBlanks) {
  EntityRow ja = confirm::ParseMasterLine(kJaList, "01,Hok\tkai\x1A" "do");
  EXPECT_EQ(ja.name, "Hok kai do" + std::string(18, ' '));
  EntityRow nul = confirm::ParseMasterLine(kJaList, std::string("01,a\0b", 6));
  EXPECT_EQ(nul.name, "a b" + std::string(25, ' '));
  EntityRow dx = confirm::ParseMasterLine(
      kDxList, " 500A  J\tA    " + std::string(39, '.') + "Ja\rpan" + std::string(22, ' '));
  EXPECT_EQ(dx.prefix, "J A    ");
  EXPECT_EQ(dx.name, "Ja pan" + std::string(22, ' '));
}

// A pair that cannot be saved, whichever step fails, leaves the pair it
// found and none of the new files or the marker it made on its way.
TEST(StatusPair, AFailedSaveLeavesNoNewFileOfItsOwn) {
  struct Case {
    const char* blocked;  // a folder where the save writes
    const char* named;    // the status file the message names
  } cases[] = {
      {"DX_qsos.csv.new", "DX_qsos.csv"},
      {"JA_qsos.csv.new", "JA_qsos.csv"},
      {"qsos_pair.new", "DX_qsos.csv"},
      {"DX_qsos.csv", "DX_qsos.csv"},  // the first rename fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    ScratchFolder folder;
    Harness h(folder.path);
    WriteFile(folder.path + "DX_qsos.csv", "old dx\r\n");
    WriteFile(folder.path + "JA_qsos.csv", "old ja\r\n");
    core::PlatformFileSystem().RemoveFile(folder.path + c.blocked);
    ASSERT_TRUE(test::MakeDir(folder.path + c.blocked));
    confirm::StatusTable dx, ja;
    dx.rows.resize(1);
    ja.rows.resize(1);
    EXPECT_FALSE(confirm::SaveStatusFiles(h.ctx, dx, ja));
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0], folder.path + c.named + " を書き込めません");
    EXPECT_EQ(ReadFile(folder.path + "JA_qsos.csv"), "old ja\r\n");
    for (const std::string& name : core::PlatformFileSystem().ListFileNames(folder.path))
      EXPECT_FALSE(core::NameMatches(name, "??_qsos.csv.new") || name == "qsos_pair.new") << name;
  }
}

// The file system's table with the push to the disk failing at its
// `fail_at`-th call (never when 0); every call is counted.
struct FailingFlush : core::PlatformFiles {
  explicit FailingFlush(int fail_at) : fail_at(fail_at) {}
  bool FlushToDisk(std::FILE* file) const override {
    return ++calls != fail_at && core::PlatformFiles::FlushToDisk(file);
  }
  int fail_at;
  mutable int calls = 0;
};

// Each of the pair's three files (new DX, new JA, the marker) is on the
// disk before the renames rely on it; a file that cannot be made durable
// fails the save as a full disk does, and leaves the pair it found.
TEST(StatusPair, AFileThatCannotReachTheDiskFailsTheSave) {
  struct Case {
    int fail_at;        // which push fails (0: none)
    const char* named;  // the status file the message names
  } cases[] = {{0, ""}, {1, "DX_qsos.csv"}, {2, "JA_qsos.csv"}, {3, "DX_qsos.csv"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fail_at);
    ScratchFolder folder;
    Harness h(folder.path);
    const FailingFlush files(c.fail_at);
    h.ctx.files = &files;
    WriteFile(folder.path + "DX_qsos.csv", "old dx\r\n");
    WriteFile(folder.path + "JA_qsos.csv", "old ja\r\n");
    confirm::StatusTable dx, ja;
    dx.rows.resize(1);
    ja.rows.resize(1);
    const bool saved = confirm::SaveStatusFiles(h.ctx, dx, ja);
    if (c.fail_at == 0) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(files.calls, 3);
      EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), confirm::StatusLine(kDxList, dx.rows[0]) + "\r\n");
      continue;
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0], folder.path + c.named + " を書き込めません");
    EXPECT_EQ(ReadFile(folder.path + "DX_qsos.csv"), "old dx\r\n");
    EXPECT_EQ(ReadFile(folder.path + "JA_qsos.csv"), "old ja\r\n");
    for (const std::string& name : files.ListFileNames(folder.path))
      EXPECT_FALSE(core::NameMatches(name, "??_qsos.csv.new") || name == "qsos_pair.new") << name;
  }
}

TEST(CountLines, CountsLineEnds) {
  ScratchFolder folder;
  const std::vector<std::pair<std::string, long>> cases = {
      {"", 0}, {"a", 0}, {"a\r\n", 1}, {"a\r\nb", 1}, {"a\nb\n\n", 3}};
  for (const auto& [bytes, lines] : cases) {
    WriteFile(folder.path + "f.txt", bytes);
    EXPECT_EQ(confirm::CountLines(core::PlatformFileSystem(), folder.path + "f.txt"), lines) << bytes;
    EXPECT_EQ(confirm::HasLineEnd(core::PlatformFileSystem(), folder.path + "f.txt"), lines > 0) << bytes;
  }
  EXPECT_EQ(confirm::CountLines(core::PlatformFileSystem(), folder.path + "missing.txt"), 0);
  EXPECT_FALSE(confirm::HasLineEnd(core::PlatformFileSystem(), folder.path + "missing.txt"));
  // The first line end beyond the first buffer's worth of bytes.
  WriteFile(folder.path + "long.txt", std::string(3 << 20, 'x') + "\n");
  EXPECT_TRUE(confirm::HasLineEnd(core::PlatformFileSystem(), folder.path + "long.txt"));
}

// The reads go through the table they are handed, like every other file
// operation: a table that opens another file for a path is read from it.
TEST(LineReads, GoThroughTheTableTheyAreHanded) {
  ScratchFolder folder;
  struct Redirected : core::PlatformFiles {
    std::string to;
    std::FILE* OpenToRead(const std::string&) const override { return core::PlatformFiles::OpenToRead(to); }
  } files;
  files.to = folder.path + "real.txt";
  WriteFile(files.to, "one\r\ntwo\r\n");
  const std::string asked = folder.path + "asked.txt";
  WriteFile(asked, "other");
  confirm::LineReader reader(files, asked);
  std::string_view line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "one");
  EXPECT_EQ(confirm::CountLines(files, asked), 2);
  EXPECT_TRUE(confirm::HasLineEnd(files, asked));
}

// Short lines across the writer's buffer boundaries, and a piece larger
// than the whole buffer between them, come out byte for byte.
TEST(TextWriter, KeepsEveryByteInOrder) {
  ScratchFolder folder;
  std::string expected;
  {
    confirm::TextWriter out(core::PlatformFileSystem().OpenNewFile(folder.path + "w.txt"));
    ASSERT_TRUE(out.is_open());
    for (int i = 0; i < 70000; ++i) {
      std::string line = "\"" + std::to_string(i) + "\",\"03\"";
      out.WriteLine(line);
      expected += line + "\r\n";
      if (i == 40000) {
        std::string big(3 << 20, 'b');
        out.Write(big);
        expected += big;
      }
    }
    EXPECT_TRUE(out.Close());
  }
  EXPECT_EQ(ReadFile(folder.path + "w.txt"), expected);
  {
    confirm::TextWriter unclosed(core::PlatformFileSystem().OpenNewFile(folder.path + "u.txt"));
    unclosed.WriteLine("left in the buffer");
  }
  EXPECT_EQ(ReadFile(folder.path + "u.txt"), "left in the buffer\r\n");
}

}  // namespace
}  // namespace confirm_test
