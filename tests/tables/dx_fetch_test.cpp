// The DX editor's fetch in its stages: exact-call lists (newest first) with
// the code from l_cty_thw.mas, then the library's prefix in Master_DX.csv,
// then that prefix without its last character.
#include "tables/dx_fetch.h"

#include <gtest/gtest.h>

#include <map>

#include "substitute/host_calls.h"
#include "tests/support/test_files.h"

using namespace tables;

namespace {

// A line of l_cty_thw.mas: prefix in columns 16-22, code in 23-28.
std::string CountryLine(const std::string& prefix, const std::string& code, const std::string& name) {
  std::string line = "   1 OC        ";
  line += (prefix + "       ").substr(0, 7);
  line += (code + "      ").substr(0, 6);
  return line + " " + name + "\r\n";
}

class Fetch : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string csv = dir.path + "cty_dat/csv/";
    ASSERT_TRUE(test::MakeDir(dir.path + "cty_dat") && test::MakeDir(csv));
    test::WriteFile(csv + "cty2020.csv", "Fiji,  3D2,=3D2AG\r\nOld Name,  XX,=Q1AA\r\n");
    test::WriteFile(csv + "cty2500.csv",
                    "Rotuma Island,  3D2/r,=Q1AA\r\nJuan de Nova, Europa,  FR/J,=TO4E\r\nNowhere,  ZZ9,=ZZ9ZZ\r\n"
                    "Short,=NOPREFIX\r\n");
    test::WriteFile(csv + "cty1799.csv", "Too Old,  3D2,=OLD1\r\n");  // outside the numbers read
    test::WriteFile(dir.path + "l_cty_thw.mas", CountryLine("3D2", "510A", "Fiji") +
                                                      CountryLine("3D2/r", "511A", "Rotuma") +
                                                      CountryLine("FR/J", "512A", "Juan de Nova"));
    test::WriteFile(dir.path + "Master_DX.csv",
                    "\"K\",\"521A  \",\"United States\",291,NA\r\n"
                    " KH6 ,522A  , Hawaii ,110,OC\r\n"
                    "KH6,999A,Second Hawaii\r\n"
                    "VP8,523A  ,Falkland Islands,141,SA\r\n"
                    "JA,500A\r\n"  // no name: skipped
                    "3D2,998A,Fiji from the master\r\n");
    master = ReadEntityMaster(core::PlatformFileSystem(), dir.path + "Master_DX.csv");
    sources = FetchSources{dir.path, &master, [this](const std::string& call) {
                             auto found = library.find(call);
                             return found == library.end() ? std::string() : found->second;
                           }};
  }

  test::ScratchFolder dir{"dx_fetch"};
  std::vector<MasterRow> master;
  std::map<std::string, std::string> library{{"W1AW", "K"},   {"KH6ABC", "KH6"}, {"VP8XYZ", "VP8H"},
                                             {"JA1ABC", "JA"}, {"3D2AG", "3D2"},  {"OLD1", "QQ"},
                                             {"3d2ag", "3D2"}, {"K", "K"}};
  FetchSources sources;
};

TEST_F(Fetch, ReadsTheMasterWithoutQuotesAndSkipsRowsWithoutAName) {
  ASSERT_EQ(master.size(), 5u);
  EXPECT_EQ(master[0].prefix, "K");
  EXPECT_EQ(master[0].code, "521A  ");  // as stored
  EXPECT_EQ(master[0].name, "United States");
  EXPECT_EQ(master[1].prefix, "KH6");
  EXPECT_EQ(master[1].name, "Hawaii");
  EXPECT_TRUE(ReadEntityMaster(core::PlatformFileSystem(), dir.path + "none.csv").empty());
}

TEST_F(Fetch, FindsTheEntityInItsStages) {
  struct Case {
    const char* call;
    FetchedEntity want;
  } cases[] = {
      {"3D2AG", {"510A  ", "3D2", "Fiji"}},                    // exact call wins over the master
      {" 3D2AG ", {"510A  ", "3D2", "Fiji"}},                  // taken without its blanks
      {"Q1AA", {"511A  ", "3D2/r", "Rotuma Island"}},          // the higher list number decides
      {"TO4E", {"512A  ", "FR/J", "Juan de Nova & Europa"}},   // a name with a comma of its own
      {"ZZ9ZZ", {"", "ZZ9", "Nowhere"}},                       // no code for the prefix: none kept
      {"3d2ag", {"998A", "3D2", "Fiji from the master"}},      // exact calls compare letter case
      {"W1AW", {"521A  ", "K", "United States"}},
      {"KH6ABC", {"522A  ", "KH6", "Hawaii"}},                 // the first row of the prefix
      {"VP8XYZ", {"523A  ", "VP8", "Falkland Islands"}},       // the prefix without its last character
  };
  for (const Case& c : cases) {
    const std::optional<FetchedEntity> got = FetchDxEntity(sources, c.call);
    ASSERT_TRUE(got) << c.call;
    EXPECT_EQ(*got, c.want) << c.call;
  }
}

TEST_F(Fetch, FindsNothingWhereNoStageMatches) {
  library["X1"] = "";   // the library knows no entity
  library["Y1"] = "Q";  // one character: nothing shorter to try
  library["Z1"] = "KX";  // "K" without the X would match, so this one is found
  for (const char* call : {"JA1ABC", "OLD1", "X1", "Y1", "UNKNOWN", "", "   ", "NOPREFIX"}) {
    EXPECT_FALSE(FetchDxEntity(sources, call)) << call;
  }
  EXPECT_EQ(FetchDxEntity(sources, "Z1")->prefix, "K");

  FetchSources bare{dir.path + "empty/", nullptr, nullptr};
  EXPECT_FALSE(FetchDxEntity(bare, "W1AW"));
}

// A master row without a prefix names no entity: neither an empty prefix
// from the library nor a one-character prefix cut short may land on it.
TEST_F(Fetch, NoPrefixNeverFindsAMasterRowWithoutOne) {
  master.push_back(MasterRow{"", "530A  ", "No prefix"});
  library["X1"] = "";
  library["Y1"] = "Q";
  for (const char* call : {"X1", "Y1"}) EXPECT_FALSE(FetchDxEntity(sources, call)) << call;
}

TEST(FetchLibrary, TakesTheLibrarysPrefixUpToItsNul) {
  host::HostApi api{};
  api.GetDxEntity = &GetDxEntity;  // the substitute's, over Debian's country file
  if (LibraryEntityPrefix(api, "JA1ABC").empty()) GTEST_SKIP() << "no country file beside the library";
  EXPECT_EQ(LibraryEntityPrefix(api, "W1AW"), "K");
  EXPECT_EQ(LibraryEntityPrefix(api, "QQ"), "");
  EXPECT_EQ(LibraryEntityPrefix(host::HostApi{}, "W1AW"), "");
}

}  // namespace
