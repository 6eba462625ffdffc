// The log tool: CSV import and dump, and the generated log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "substitute/database.h"
#include "tests/support/test_files.h"
#include "tools/logtool/csv_records.h"
#include "tools/logtool/find_call.h"
#include "tools/logtool/gen.h"

namespace {

// Reads the whole file in binary mode, so CR LF and Shift-JIS bytes come back exactly as written.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Binary mode writes the line ends as given; the temporary stream closes the file before the
// function returns.
void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Dumps the log to a CSV beside it (hdb path plus ".csv") and returns those bytes; a failed dump
// fails the test with its message.
std::string dump(const std::string& hdb) {
  std::string out_path = hdb + ".csv", error;
  std::FILE* out = std::fopen(out_path.c_str(), "wb");
  EXPECT_TRUE(logtool::dump_csv(hdb, out, &error)) << error;
  std::fclose(out);
  return read_file(out_path);
}

// Quotes each of the 16 fields, joins them with commas and ends the line with CR LF. Field text is
// pasted in as is, so the doubled quotes in kLine1 stay doubled in the line, as import expects.
std::string line(const char* const (&fields)[16]) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += std::string(i ? "," : "") + "\"" + fields[i] + "\"";
  return text + "\r\n";
}

// kLine1 holds double-byte text, a backslash and doubled quotes; kLine2 holds commas inside quoted
// fields.
const char* const kLine1[16] = {"JA1ABC", "24/01/02", "12:34J", "599", "599", "7.025", "CW", "1001",
                                "", "J *", "能登 ソウタ", "東京都\\表", "say \"\"hi\"\", ok", "", "", "0"};
const char* const kLine2[16] = {"W1AW", "24/01/03", "01:02U", "59", "59", "14.2", "SSB", "845A",
                                "FN31", "D**", "Hiram", "Newington, CT", "", "a,b", "x", "8"};
const char* const kEmpty[16] = {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

// Import then dump must give back every byte, the all-empty line included as a third record, and
// each companion file must exist.
TEST(Logtool, ImportThenDumpGivesTheSameBytes) {
  test::ScratchFolder folder;
  std::string csv = line(kLine1) + line(kLine2) + line(kEmpty);
  write_file(folder.file("in.csv"), csv);
  std::string error;
  ASSERT_TRUE(logtool::import_csv(folder.file("L.hdb"), folder.file("in.csv"), &error)) << error;
  EXPECT_EQ(dump(folder.file("L.hdb")), csv);
  EXPECT_EQ(hamlog::count_records(folder.file("L.hdb")), 3);
  for (const char* ext : hamlog::kCompanionExtensions)
    EXPECT_TRUE(hamlog::file_exists(folder.file(std::string("L") + ext))) << ext;
}

// An empty CSV still makes a log, and its dump is empty.
TEST(Logtool, ImportOfAnEmptyFileMakesAnEmptyLog) {
  test::ScratchFolder folder;
  write_file(folder.file("in.csv"), "");
  std::string error;
  ASSERT_TRUE(logtool::import_csv(folder.file("L.hdb"), folder.file("in.csv"), &error)) << error;
  EXPECT_EQ(dump(folder.file("L.hdb")), "");
}

// Each case must fail, name the line and the fault in the message, and leave no log behind.
TEST(Logtool, BadInputIsRefusedWithTheLineAndLeavesNothingBehind) {
  std::string good = line(kLine1);
  std::string overlong = good;
  // Bytes 1 to 6 are JA1ABC, just after the opening quote; 17 A's take their place, one byte more
  // than the 16 the field allows.
  overlong.replace(1, 6, std::string(17, 'A'));  // call sign wider than its 16 bytes
  struct Case {
    std::string csv, says;
  } cases[] = {
      {good + "\"a\",\"b\"\r\n", "line 2: expected 16 fields"},
      {good + good.substr(1), "line 2: field 1 does not start"},
      {good.substr(0, good.size() - 2) + ",\"x\"\r\n", "line 1: more than 16"},
      {good + "\"open\r\n", "line 2: field 1 has no closing"},
      {overlong, "line 1: field 1 is longer than 16 bytes"},
      {good + "\"JA1\x1A" + good.substr(4), "line 2: field 1 holds a control character"},
      {"\"JA1\x95\"" + good.substr(6), "line 1: field 1 holds a lead byte without"},
      // CR-only line ends: each CR ends a line, so the bad one is named.
      {good.substr(0, good.size() - 2) + "\r" + good.substr(0, good.size() - 2) + "\r\"x\"\r",
       "line 3: expected 16 fields"},
  };
  // A fresh scratch folder for each case, so a log left by one case cannot affect the next.
  for (const Case& c : cases) {
    test::ScratchFolder folder;
    write_file(folder.file("in.csv"), c.csv);
    std::string error;
    EXPECT_FALSE(logtool::import_csv(folder.file("L.hdb"), folder.file("in.csv"), &error));
    // Only the quoted part of the message is required, found anywhere in it.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // Neither the log nor its .dx0 companion may remain after a refusal.
    EXPECT_FALSE(hamlog::file_exists(folder.file("L.hdb")));
    EXPECT_FALSE(hamlog::file_exists(folder.file("L.dx0")));
  }
}

// A folder named in.csv cannot be read as a file, so import fails before any log is made.
TEST(Logtool, ImportRefusesAFolderAsInput) {
  test::ScratchFolder folder;
  std::filesystem::create_directory(folder.file("in.csv"));
  std::string error;
  EXPECT_FALSE(logtool::import_csv(folder.file("L.hdb"), folder.file("in.csv"), &error));
  EXPECT_NE(error.find("cannot open or read"), std::string::npos) << error;
  EXPECT_FALSE(hamlog::file_exists(folder.file("L.hdb")));
}

// CR-only line ends are line ends: such a file imports like any other.
TEST(Logtool, ImportTakesCarriageReturnOnlyLineEnds) {
  test::ScratchFolder folder;
  std::string a = line(kLine1), b = line(kLine2);
  // Each line's CR LF is cut to a lone CR; the dump writes CR LF again, so it must equal a + b.
  write_file(folder.file("in.csv"), a.substr(0, a.size() - 2) + "\r" + b.substr(0, b.size() - 2) + "\r");
  std::string error;
  ASSERT_TRUE(logtool::import_csv(folder.file("L.hdb"), folder.file("in.csv"), &error)) << error;
  EXPECT_EQ(dump(folder.file("L.hdb")), a + b);
}

// The second import to the same path must be refused, and the dump still shows only kLine1, so the
// first log stays as it was.
TEST(Logtool, ImportNeverReplacesAnExistingLog) {
  test::ScratchFolder folder;
  write_file(folder.file("in.csv"), line(kLine1));
  std::string error;
  ASSERT_TRUE(logtool::import_csv(folder.file("L.hdb"), folder.file("in.csv"), &error));
  write_file(folder.file("in2.csv"), line(kLine2) + line(kLine2));
  EXPECT_FALSE(logtool::import_csv(folder.file("L.hdb"), folder.file("in2.csv"), &error));
  EXPECT_NE(error.find("already exists"), std::string::npos);
  EXPECT_EQ(dump(folder.file("L.hdb")), line(kLine1));
}

// Generates logs into a scratch folder. Each test is skipped when either data file at the default
// GenOptions paths is missing. dx_master stays empty unless a test sets it before calling gen.
class Generated : public ::testing::Test {
 protected:
  static bool have_data() {
    return hamlog::file_exists(logtool::GenOptions().cty_path) && hamlog::file_exists(logtool::GenOptions().scp_path);
  }
  // Generates `qsos` QSOs from `seed` into the scratch folder; the test fails with the error text
  // when generation does.
  bool gen(const std::string& name, uint64_t seed, int64_t qsos = 3000) {
    logtool::GenOptions options;
    options.hdb_path = folder.file(name);
    options.qsos = qsos;
    options.seed = seed;
    options.dx_master = dx_master;
    std::string error, note;
    bool ok = logtool::generate_log(options, &error, &note);
    EXPECT_TRUE(ok) << error;
    return ok;
  }
  void SetUp() override {
    if (!have_data()) GTEST_SKIP() << "hamradio-files not installed";
  }
  test::ScratchFolder folder;
  std::string dx_master;
};

// The same seed must give byte-identical files and another seed a different file, each with 3000
// records.
TEST_F(Generated, SameSeedSameLogOtherSeedOtherLog) {
  ASSERT_TRUE(gen("a.hdb", 5) && gen("b.hdb", 5) && gen("c.hdb", 6));
  EXPECT_EQ(read_file(folder.file("a.hdb")), read_file(folder.file("b.hdb")));
  EXPECT_NE(read_file(folder.file("a.hdb")), read_file(folder.file("c.hdb")));
  EXPECT_EQ(hamlog::count_records(folder.file("a.hdb")), 3000);
}

// The thresholds are loose bounds on the 3000 QSOs of seed 11.
TEST_F(Generated, LooksLikeARealLog) {
  ASSERT_TRUE(gen("g.hdb", 11));
  int japanese = 0, domestic = 0, confirmed = 0, outside_modes = 0, skip_routes = 0;
  std::set<std::string> modes, calls;
  hamlog::for_each_record(folder.file("g.hdb"), [&](int32_t, const hamlog::Record& r) {
    const std::string& call = r.field[1];
    const std::string& code = r.field[8];
    calls.insert(call);
    modes.insert(r.field[7]);
    // A code starting with '5' or higher counts as DX; field 16 must then be "8", otherwise "0".
    // kLine1 ("1001", "0") and kLine2 ("845A", "8") follow the same rule.
    bool dx_code = !code.empty() && code[0] >= '5';
    EXPECT_EQ(r.field[16], dx_code ? "8" : "0");
    // Calls starting with J, 7 or 8 are counted as Japanese; every other call must carry a DX
    // code.
    if (call[0] == 'J' || call[0] == '7' || call[0] == '8') {
      japanese += (code.size() == 4 && code[3] != 'A') || code == "500A";
      domestic += !dx_code;
    } else {
      EXPECT_TRUE(dx_code) << call << " " << code;
    }
    if (dx_code) {
      EXPECT_TRUE(code.size() == 4 && code[3] == 'A') << code;
    }
    // Field 10 must be exactly three bytes: a non-blank third byte counts as confirmed, and N or E
    // in the first as a skip route.
    ASSERT_EQ(r.field[10].size(), 3u);
    confirmed += r.field[10][2] != ' ';
    skip_routes += r.field[10][0] == 'N' || r.field[10][0] == 'E';
    outside_modes += r.field[7] == "FT8" || r.field[7] == "DSB" || r.field[7] == "AM";
  });
  EXPECT_GT(japanese, 600);
  EXPECT_GT(domestic, 500);
  EXPECT_GT(confirmed, 600);
  EXPECT_LT(confirmed, 2000);
  EXPECT_GT(skip_routes, 100);
  EXPECT_GT(outside_modes, 50);
  EXPECT_GT(calls.size(), 500u);
  for (const char* mode : {"CW", "SSB", "RTTY", "FM", "PSK31", "SSTV"}) EXPECT_TRUE(modes.count(mode)) << mode;
}

TEST_F(Generated, EveryQsoOfACallIsFoundThroughTheIndex) {
  ASSERT_TRUE(gen("g.hdb", 3));
  std::map<std::string, int> per_call;
  hamlog::for_each_record(folder.file("g.hdb"), [&](int32_t, const hamlog::Record& r) { ++per_call[r.field[1]]; });
  int checked = 0;
  for (const auto& [call, qsos] : per_call) {
    // Calls with fewer than 3 QSOs are looked up only when `checked` is a multiple of 50, and
    // `checked` counts skipped calls too. So the first such call is always looked up, and after
    // that about one in fifty.
    if (qsos < 3 && checked % 50) {
      ++checked;
      continue;
    }
    logtool::FoundCall found;
    std::string error;
    ASSERT_TRUE(logtool::find_call(folder.file("g.hdb"), call, &found, &error)) << error;
    // The index must return exactly as many records as the full scan counted for that call.
    EXPECT_EQ(static_cast<int>(found.records.size()), qsos) << call;
    ++checked;
  }
}

TEST_F(Generated, TakesDxCodesFromTheMasterByPrimaryPrefix) {
  // Two header lines, then code in columns 2-7, prefix in 8-14, name from 54.
  std::string pad(39, ' ');
  // " 777A  K      " is 14 characters and pad adds 39, so each name starts at column 54.
  write_file(folder.file("DX_cfm.mas"), "header\r\nheader\r\n 777A  K      " + pad + "United States\r\n 778A  DL     " +
                                            pad + "Germany\r\n 500A  JA     " + pad + "Japan\r\n");
  dx_master = folder.file("DX_cfm.mas");
  ASSERT_TRUE(gen("m.hdb", 2));
  hamlog::for_each_record(folder.file("m.hdb"), [&](int32_t, const hamlog::Record& r) {
    const std::string& c = r.field[1];
    // Calls starting with W must get the code of the K line, and calls starting with DL the code
    // of the DL line.
    if (c[0] == 'W' || c.rfind("DL", 0) == 0) {
      EXPECT_EQ(r.field[8], c[0] == 'W' ? "777A" : "778A") << c;
    }
  });
}

}  // namespace
