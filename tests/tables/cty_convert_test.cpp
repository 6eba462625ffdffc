// The country-file conversion: the rules of one record, then whole program
// folders with small copies, then the real country file.
#include "tables/cty_convert.h"

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tables/cty_paths.h"
#include "tests/support/test_files.h"
#include "text/sjis.h"

namespace {

using Lines = std::vector<std::string>;

// A record as it stands after the passes that split the copy into records.
std::string Record(const std::string& name, const std::string& prefix, const std::string& aliases) {
  return name + ":   14:  27:  EU:   43.73:    -7.40:    -1.0:" + prefix + ":" + aliases;
}

TEST(CtyRecord, ExactCallIsTheCallWithoutItsOverrides) {
  struct Case {
    const char* alias;
    const char* call;
  } cases[] = {
      {"=Q1AA(5)[8]", "=Q1AA"}, {"=Q1AA(5)", "=Q1AA"},    {"=Q1AA[8]", "=Q1AA"},
      {"=Q1AA", "=Q1AA"},       {"  =Q1AA/P  ", "=Q1AA/P"}, {"=Q1AA[8](5)", "=Q1AA"},
      {"=Q1AA<1/2>", "=Q1AA"},  {"=Q1AA{AF}", "=Q1AA"},   {"=Q1AA~5.0~", "=Q1AA"},
  };
  for (const Case& c : cases) EXPECT_EQ(tables::ExactCall(c.alias), c.call) << c.alias;
}

TEST(CtyRecord, EveryExactAliasGivesALineWithThePrefixAsItStands) {
  EXPECT_EQ(tables::ExactCallLines(Record("Monaco", "  3A", "    3A,=3A/4Z5KJ/LH,Q1,=Q1AA(5)[8]")),
            (Lines{"Monaco,  3A,=3A/4Z5KJ/LH", "Monaco,  3A,=Q1AA"}));
  // The last alias counts like the others, also when it is the only one.
  EXPECT_EQ(tables::ExactCallLines(Record("Monaco", "  3A", "=3A2B")), (Lines{"Monaco,  3A,=3A2B"}));
  EXPECT_EQ(tables::ExactCallLines(Record("Monaco", "  3A", "3A,3A2")), Lines{});
}

TEST(CtyRecord, TheLargeEntitiesGiveNoLines) {
  for (const char* prefix : {"  K", "  LU", "  VE", "  UA", "  UA9", "UA9  "})
    EXPECT_EQ(tables::ExactCallLines(Record("Big", prefix, "=Q1AA")), Lines{}) << prefix;
  for (const char* prefix : {"  UA2", "  KH6", "  K9"})
    EXPECT_EQ(tables::ExactCallLines(Record("Small", prefix, "=Q1AA")).size(), 1u) << prefix;
}

TEST(CtyRecord, ARecordOfFewerThanNineFieldsGivesNothing) {
  EXPECT_EQ(tables::ExactCallLines("Monaco:14:27:EU:43.73:-7.40:-1.0:3A"), Lines{});
  EXPECT_EQ(tables::ExactCallLines("=Q1AA"), Lines{});
  EXPECT_EQ(tables::ExactCallLines(""), Lines{});
}

TEST(CtyRecord, KeptAreRecordsWithAnExactCallAndNoStar) {
  EXPECT_TRUE(tables::KeepsRecord(Record("Monaco", "  3A", "3A,=3A2B")));
  EXPECT_FALSE(tables::KeepsRecord(Record("Monaco", "  3A", "3A")));
  EXPECT_FALSE(tables::KeepsRecord(Record("Sicily", "  *IT9", "=IT9AA")));
  EXPECT_FALSE(tables::KeepsRecord(Record("Monaco", "  3A", "=3A2B,*3A")));
  EXPECT_FALSE(tables::KeepsRecord(""));
}

TEST(CtyRecord, LineEndsOfEveryKindVanishAndRecordsEndAtSemicolons) {
  EXPECT_EQ(tables::JoinLines("a\r\nb\nc\rd\r\n"), "abcd");
  EXPECT_EQ(tables::SplitRecords("a:b;c:d;"), "a:b\r\nc:d\r\n");
  // A Japanese character whose second byte is ";" (0x3B is no trail byte,
  // so a lead byte before it stands alone and the ";" still ends a record).
  EXPECT_EQ(tables::SplitRecords("\x83;x"), "\x83\r\nx");
}

// Where the help text is looked for, beside the copies and lists, under a
// Windows program folder whose last character ends in a 5C byte.
TEST(CtyPaths, HelpCopiesAndListsLieUnderCtyDat) {
  const tables::CtyPaths paths("C:\\ソフト\\");
  EXPECT_EQ(paths.HelpFile(), "C:\\ソフト\\cty_dat\\Help_ctydat.txt");
  EXPECT_EQ(paths.DatFile(2024), "C:\\ソフト\\cty_dat\\dat\\cty2024.dat");
  EXPECT_EQ(paths.CsvFile(2024), "C:\\ソフト\\cty_dat\\csv\\cty2024.csv");
}

// A link at `link` to `target`; false where this system cannot make one.
bool MakeLink(const std::string& target, const std::string& link) {
#if defined(_WIN32)
  return CreateSymbolicLinkA(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
#else
  return symlink(target.c_str(), link.c_str()) == 0;
#endif
}

// A scratch program folder with copies under cty_dat/dat.
class CtyFolder : public ::testing::Test {
 protected:
  std::string Sub(const std::string& name) const { return dir_.path + name + separator_; }
  void PlaceCopy(int number, const std::string& text) {
    test::MakeDir(Sub("cty_dat"));
    test::MakeDir(Sub("cty_dat") + "dat");
    test::WriteFile(paths_.DatFile(number), text);
  }
  std::string List(int number) const { return test::ReadFile(paths_.CsvFile(number)); }
  std::vector<tables::CtyCopyResult> Convert() { return tables::ConvertCountryFiles(core::PlatformFileSystem(), dir_.path); }

  test::ScratchFolder dir_{"cty"};
  char separator_ = dir_.path.back();
  tables::CtyPaths paths_{dir_.path};
};

// Two records over several lines, a "*" entity and one without exact calls.
const char kCopy[] =
    "Monaco:                   14:  27:  EU:   43.73:    -7.40:    -1.0:  3A:\r\n"
    "    3A,=3A/4Z5KJ/LH,\r\n"
    "    =3A2B(14)[27];\r\n"
    "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\r\n"
    "    IT9,=IT9AA;\r\n"
    "Mauritius:                39:  53:  AF:  -20.35:   -57.50:    -4.0:  3B8:\r\n"
    "    3B8;\r\n"
    "Fiji:                     32:  56:  OC:  -17.78:  -177.92:   -12.0:  3D2:\r\n"
    "    3D2,=3D2AG/P;\r\n";
const char kList[] =
    "Monaco,  3A,=3A/4Z5KJ/LH\r\n"
    "Monaco,  3A,=3A2B\r\n"
    "Fiji,  3D2,=3D2AG/P\r\n";

TEST_F(CtyFolder, ACopyBecomesItsListAndTheWorkFilesGo) {
  PlaceCopy(2024, kCopy);
  test::WriteFile(dir_.path + "cty_ab.dat", "not ours");
  test::WriteFile(dir_.path + "cty_abc.dat", "kept: the pattern has two characters");
  const std::vector<tables::CtyCopyResult> results = Convert();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].ok);
  EXPECT_EQ(results[0].calls, 3);
  EXPECT_EQ(List(2024), kList);  // the csv folder was missing and is made
  for (const char* gone : {"cty_01.dat", "cty_02.dat", "cty_03.dat", "cty_ab.dat"})
    EXPECT_FALSE(test::Exists(dir_.path + gone)) << gone;
  EXPECT_TRUE(test::Exists(dir_.path + "cty_abc.dat"));
  EXPECT_FALSE(test::Exists(paths_.CsvFile(2024) + ".tmp"));
}

// Records laid out with tabs where others have blanks: before the aliases
// of a continued line, around an alias, and before the primary prefix of a
// large entity.
TEST_F(CtyFolder, TabsIndentLikeBlanks) {
  PlaceCopy(2024, sjis::ReplaceAll(kCopy, "    ", "\t") +
                      "United States:  05:  08:  NA:   37.53:    91.67:     5.0:\tK:\r\n\t=W1AW,\t=K1ABC\t;\r\n");
  ASSERT_EQ(Convert().size(), 1u);
  EXPECT_EQ(List(2024), kList);
}

TEST_F(CtyFolder, LineEndsOfEveryKindGiveTheSameList) {
  const std::string crlf = kCopy;
  PlaceCopy(2001, sjis::ReplaceAll(crlf, "\r\n", "\n"));
  PlaceCopy(2002, sjis::ReplaceAll(crlf, "\r\n", "\r"));
  PlaceCopy(2003, crlf.substr(0, crlf.size() - 2));  // no line end after the last record
  Convert();
  for (int number : {2001, 2002, 2003}) EXPECT_EQ(List(number), kList) << number;
}

TEST_F(CtyFolder, EachCopyGivesItsOwnListAndAgainReplacesThem) {
  PlaceCopy(1913, kCopy);
  PlaceCopy(2500, "Fiji: 32: 56: OC: 0: 0: 0:  3D2:  =3D2XX;");
  PlaceCopy(1912, kCopy);  // outside the numbers looked for
  const std::vector<tables::CtyCopyResult> results = Convert();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].number, 2500);  // the newest first
  EXPECT_EQ(List(1913), kList);
  EXPECT_EQ(List(2500), "Fiji,  3D2,=3D2XX\r\n");
  EXPECT_EQ(List(1912), "<missing>");

  test::WriteFile(paths_.CsvFile(2500), "stale\r\n");
  PlaceCopy(1913, "Fiji: 32: 56: OC: 0: 0: 0:  3D2:  =3D2YY;");
  Convert();
  EXPECT_EQ(List(2500), "Fiji,  3D2,=3D2XX\r\n");
  EXPECT_EQ(List(1913), "Fiji,  3D2,=3D2YY\r\n");
}

TEST_F(CtyFolder, NoCopyWritesNothing) {
  test::WriteFile(dir_.path + "cty_01.dat", "left over");
  EXPECT_TRUE(Convert().empty());
  EXPECT_FALSE(test::Exists(Sub("cty_dat") + "csv" + separator_ + "cty2024.csv"));
  EXPECT_FALSE(test::Exists(dir_.path + "cty_01.dat"));
}

// A copy that gives no exact call is no newer list: the earlier list keeps
// its calls (none is made where there was none) and the result says why.
TEST_F(CtyFolder, ACopyWithoutExactCallsKeepsTheEarlierList) {
  const struct {
    const char* what;
    std::string copy;
  } cases[] = {
      {"empty", ""},
      {"NUL bytes", std::string(4096, '\0')},
      {"records without exact calls", "Mauritius: 39: 53: AF: 0: 0: 0:  3B8:  3B8;"},
      {"only a large entity's", "United States: 05: 08: NA: 0: 0: 0:  K:  =W1AW;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceCopy(2024, c.copy);
    PlaceCopy(2023, c.copy);
    test::MakeDir(paths_.CsvFolder() + separator_);
    test::WriteFile(paths_.CsvFile(2024), "earlier\r\n");
    std::filesystem::remove(std::filesystem::u8path(paths_.CsvFile(2023)));
    const std::vector<tables::CtyCopyResult> results = Convert();
    ASSERT_EQ(results.size(), 2u);
    for (const tables::CtyCopyResult& result : results) {
      EXPECT_FALSE(result.ok) << result.number;
      EXPECT_TRUE(result.no_exact_calls) << result.number;
    }
    EXPECT_EQ(List(2024), "earlier\r\n");
    EXPECT_EQ(List(2023), "<missing>");
    EXPECT_FALSE(test::Exists(paths_.CsvFile(2024) + ".tmp"));
  }
}

// A stream whose first read fails with an error: a file opened for writing
// only. On Windows the runtime is told the handle reads, so the system's own
// refusal reaches it as a read error, not as the end of the file.
std::FILE* StreamThatCannotRead(const std::string& scratch) {
#if defined(_WIN32)
  HANDLE handle = CreateFileA(scratch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    return nullptr;
  }
  return _fdopen(fd, "rb");
#else
  return std::fopen(scratch.c_str(), "wb");
#endif
}

// The file table with the reading of one work file failing.
struct FailingWorkRead : core::PlatformFiles {
  FailingWorkRead(std::string failing, std::string scratch)
      : failing(std::move(failing)), scratch(std::move(scratch)) {}
  std::FILE* OpenPlainFile(const std::string& path) const override {
    return path == failing ? StreamThatCannotRead(scratch) : core::PlatformFiles::OpenPlainFile(path);
  }
  std::string failing, scratch;
};

// Every pass reads its work file through the file table, and one that
// cannot read it to its end fails the copy: a list made from part of the
// records must not replace a whole one.
TEST_F(CtyFolder, AWorkFileThatCannotBeReadFailsTheCopy) {
  test::ScratchFolder elsewhere("cty-scratch");
  for (const char* work : {"cty_01.dat", "cty_02.dat", "cty_03.dat"}) {
    SCOPED_TRACE(work);
    PlaceCopy(2024, kCopy);
    test::MakeDir(paths_.CsvFolder() + separator_);
    test::WriteFile(paths_.CsvFile(2024), "earlier\r\n");
    const FailingWorkRead files(dir_.path + work, elsewhere.file("write-only"));
    const std::vector<tables::CtyCopyResult> results = tables::ConvertCountryFiles(files, dir_.path);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_FALSE(results[0].no_exact_calls);  // not read whole: nothing known of its calls
    EXPECT_EQ(List(2024), "earlier\r\n");
  }
}

// The file table whose pushes to the disk fail.
struct DiskThatKeepsNothing : core::PlatformFiles {
  bool FlushToDisk(std::FILE*) const override { return false; }
};

// The new list replaces the earlier one only once it is on the disk: a list
// that never got there (a failing disk, a pulled stick) must not stand in for
// a whole one after the next power cut.
TEST_F(CtyFolder, AListThatCannotReachTheDiskKeepsTheEarlierOne) {
  PlaceCopy(2024, kCopy);
  test::MakeDir(paths_.CsvFolder() + separator_);
  test::WriteFile(paths_.CsvFile(2024), "earlier\r\n");
  const DiskThatKeepsNothing files;
  const std::vector<tables::CtyCopyResult> results = tables::ConvertCountryFiles(files, dir_.path);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(List(2024), "earlier\r\n");
}

// A list that cannot be written whole leaves the earlier one as it was, and
// the other copies are converted all the same.
TEST_F(CtyFolder, AFailedConversionKeepsTheEarlierList) {
  PlaceCopy(2024, kCopy);
  PlaceCopy(2023, kCopy);
  test::MakeDir(paths_.CsvFolder() + separator_);
  test::WriteFile(paths_.CsvFile(2024), "earlier\r\n");
  test::MakeDir(paths_.CsvFile(2024) + ".tmp");  // where the new list would be written
  const std::vector<tables::CtyCopyResult> results = Convert();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_TRUE(results[1].ok);
  EXPECT_EQ(List(2024), "earlier\r\n");
  EXPECT_EQ(List(2023), kList);
}

TEST_F(CtyFolder, AnUnwritableProgramFolderKeepsTheEarlierList) {
  PlaceCopy(2024, kCopy);
  test::MakeDir(paths_.CsvFolder() + separator_);
  test::WriteFile(paths_.CsvFile(2024), "earlier\r\n");
  test::MakeDir(dir_.path + "cty_02.dat");  // the records pass cannot write
  const std::vector<tables::CtyCopyResult> results = Convert();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(List(2024), "earlier\r\n");
}

// A copy that cannot be read to its end is no empty copy: its list stays as
// it was and the other copies are converted. Only a plain file is read, so
// a pipe under a copy's name does not hold the conversion up.
TEST_F(CtyFolder, ACopyThatCannotBeReadKeepsItsList) {
  struct Case {
    const char* what;
    std::function<bool(const std::string& dat)> place;
  };
  std::vector<Case> cases = {
      {"a folder", [](const std::string& dat) { return test::MakeDir(dat); }},
#if !defined(_WIN32)
      {"a pipe", [](const std::string& dat) { return mkfifo(dat.c_str(), 0644) == 0; }},
      {"a link to nothing", [](const std::string& dat) { return MakeLink("missing", dat); }},
      // Reading there fails with an I/O error at the first byte.
      {"a file that cannot be read", [](const std::string& dat) { return MakeLink("/proc/self/mem", dat); }},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceCopy(2023, kCopy);
    test::MakeDir(paths_.CsvFolder() + separator_);
    test::WriteFile(paths_.CsvFile(2024), "earlier\r\n");
    test::WriteFile(paths_.CsvFile(2023), "earlier\r\n");
    ASSERT_TRUE(c.place(paths_.DatFile(2024)));
    const std::vector<tables::CtyCopyResult> results = Convert();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(results[0].dat_file, paths_.DatFile(2024));
    EXPECT_TRUE(results[1].ok);
    EXPECT_EQ(List(2024), "earlier\r\n");
    EXPECT_EQ(List(2023), kList);
    std::filesystem::remove_all(std::filesystem::u8path(paths_.DatFile(2024)));
  }
}

// Whatever lies under the name of a work file (a file left by a stopped
// conversion, a link to a file of the operator's) is not written through:
// the conversion goes on with a work file of its own and the link's target
// keeps its bytes.
TEST_F(CtyFolder, WorkFilesAreNeverWrittenThroughWhatLiesUnderTheirNames) {
  test::ScratchFolder elsewhere("cty-target");
  const std::string target = elsewhere.file("precious.txt");
  test::MakeDir(Sub("cty_dat"));
  test::MakeDir(paths_.CsvFolder() + separator_);
  for (const std::string& work : {dir_.path + "cty_01.dat", dir_.path + "cty_02.dat", dir_.path + "cty_03.dat",
                                  paths_.CsvFile(2024) + ".tmp"}) {
    for (bool link : {false, true}) {
      SCOPED_TRACE(work + (link ? " as a link" : " left over"));
      PlaceCopy(2024, kCopy);
      test::WriteFile(target, "precious\r\n");
      if (link) {
        if (!MakeLink(target, work)) GTEST_SKIP() << "no links here";
      } else {
        test::WriteFile(work, "left over\r\n");
      }
      const std::vector<tables::CtyCopyResult> results = Convert();
      ASSERT_EQ(results.size(), 1u);
      EXPECT_TRUE(results[0].ok);
      EXPECT_EQ(List(2024), kList);
      EXPECT_EQ(test::ReadFile(target), "precious\r\n");
      EXPECT_FALSE(test::Exists(work));
    }
  }
}

// A list that was written but cannot be moved into place leaves no new file
// beside it.
TEST_F(CtyFolder, AListThatCannotTakeItsPlaceLeavesNoNewFile) {
  PlaceCopy(2024, kCopy);
  test::MakeDir(paths_.CsvFolder() + separator_);
  test::MakeDir(paths_.CsvFile(2024));  // a folder with a file where the list goes
  test::WriteFile(paths_.CsvFile(2024) + separator_ + "x", "x");
  const std::vector<tables::CtyCopyResult> results = Convert();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_FALSE(test::Exists(paths_.CsvFile(2024) + ".tmp"));
}

TEST_F(CtyFolder, CsvFolderInTheWayIsAFailure) {
  PlaceCopy(2024, kCopy);
  test::WriteFile(paths_.CsvFolder(), "a file where the folder belongs");
  const std::vector<tables::CtyCopyResult> results = Convert();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
}

#if defined(_WIN32)
const char kRealCountryFile[] = "Z:\\usr\\share\\hamradio-files\\cty.dat";
#else
const char kRealCountryFile[] = "/usr/share/hamradio-files/cty.dat";
#endif

// The names of the entities that may give no line: marked "*" anywhere in
// their record, or one of the large entities.
std::set<std::string> EntitiesLeftOut(const std::string& country_file) {
  std::set<std::string> names;
  const std::string records = tables::JoinLines(country_file);
  for (std::string_view record : sjis::Split(records, ';')) {
    const std::vector<std::string_view> fields = sjis::Split(record, ':');
    if (fields.size() < 9) continue;
    const std::string_view prefix = sjis::TrimBlanks(fields[7]);
    if (sjis::FindChar(record, '*') != sjis::kNoPos || prefix == "K" || prefix == "LU" ||
        prefix == "VE" || prefix == "UA" || prefix == "UA9")
      names.insert(std::string(fields[0]));
  }
  return names;
}

TEST_F(CtyFolder, TheRealCountryFile) {
  const std::string country_file = test::ReadFile(kRealCountryFile);
  if (country_file == "<missing>") GTEST_SKIP() << "hamradio-files not installed";
  PlaceCopy(2024, country_file);
  ASSERT_EQ(Convert().size(), 1u);
  const std::string list = List(2024);
  for (const char* line : {
           "Spratly Islands,  1S,=9M2/PG5M\r\n",  // the first exact call of the file
           "Yemen,  7O,=7O/DL7ZM\r\n",            // written =7O/DL7ZM(37)[48]
           "Chile,  CE,=XR9A/8\r\n",               // a record's last alias, =XR9A/8[16]
           "Mariana Islands,  KH0,=KH2GV\r\n",
           "Juan de Nova, Europa,  FT/j,=TO4E\r\n",  // a comma of its own
       })
    EXPECT_NE(list.find(line), std::string::npos) << line;

  const std::set<std::string> left_out = EntitiesLeftOut(country_file);
  EXPECT_TRUE(left_out.count("Sicily") && left_out.count("United States of America") &&
              left_out.count("Asiatic Russia"));
  std::size_t lines = 0;
  for (std::string_view line : sjis::Split(list, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    ++lines;
    const std::size_t call_at = sjis::FindLastChar(line, ',') + 1;
    const std::string_view call = line.substr(call_at);
    EXPECT_EQ(call.substr(0, 1), "=") << line;
    EXPECT_EQ(tables::ExactCall(call), call) << line;  // no override left
    const std::string_view name = line.substr(0, sjis::FindLastChar(line.substr(0, call_at - 1), ','));
    EXPECT_FALSE(left_out.count(std::string(name))) << line;
  }
  EXPECT_GT(lines, 5000u);
}

}  // namespace
