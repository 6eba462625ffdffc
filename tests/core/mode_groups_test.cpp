#include "core/mode_groups.h"

#include <gtest/gtest.h>

#include "core/names.h"
#include "tests/support/test_files.h"

namespace {

using vocab::kNone;

struct ModeGroupsFile : testing::Test {
  test::ScratchFolder dir{"mode_groups"};
  std::string file = dir.file(names::kSettingsFile);
  vocab::ModeGroupsReading Read(const std::string& section) {
    test::WriteFile(file, "[DX_cfm]\r\nQSL_S_moji=N\r\n" + section);
    return vocab::ReadModeGroups(file, core::PortableProfile());
  }
};

// What a [Mode_groups] section adds, or which text it is refused for.
struct SectionCase {
  const char* section;
  const char* conflict;       // "" when accepted
  const char* psk_texts;      // the PSK group's added texts, joined by "|"
};

std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) out += (out.empty() ? "" : "|") + text;
  return out;
}

TEST_F(ModeGroupsFile, SectionIsReadOrRefusedAsAWhole) {
  const SectionCase cases[] = {
      {"", "", ""},
      {"[Mode_groups]\r\nPSK= FT8 , FT4,,JT65 \r\n", "", "FT8|FT4|JT65"},
      // A built-in text of the same group, or one listed twice, adds nothing.
      {"[Mode_groups]\r\nPSK=PSK31,FT8,FT8\r\n", "", "FT8"},
      // Case counts, as in the built-in table: "ft8" and "FT8" are two texts.
      {"[Mode_groups]\r\nPSK=FT8\r\nCW=ft8\r\n", "", "FT8"},
      {"[Mode_groups]\r\nPSK=FT8\r\nRTTY=FT4,FT8\r\n", "FT8", ""},
      {"[Mode_groups]\r\nPSK=FT8\r\nSSB=CW\r\n", "CW", ""},
      {"[Mode_groups]\r\nPSK=J3E\r\n", "J3E", ""},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.section);
    const vocab::ModeGroupsReading reading = Read(c.section);
    EXPECT_EQ(reading.conflict, c.conflict);
    EXPECT_EQ(reading.message.find(c.conflict) != std::string::npos && !reading.message.empty(),
              *c.conflict != '\0');
    EXPECT_EQ(Joined(reading.groups.added[4]), c.psk_texts);
    if (*c.conflict) {
      EXPECT_TRUE(reading.groups.Empty());
    }
  }
}

TEST_F(ModeGroupsFile, AddedTextsCountAfterTheBuiltInTable) {
  vocab::ModeGroupsReading none = vocab::ReadModeGroups(file, core::PortableProfile());
  EXPECT_EQ(none.message, "");  // no file, no groups
  EXPECT_EQ(vocab::ModeIndexOf("FT8", none.groups), kNone);
  test::WriteFile(file, "[Mode_groups]\r\nPSK=FT8\r\nSSB=USB,LSB\r\n");
  const vocab::ModeGroupsReading read = vocab::ReadModeGroups(file, core::PortableProfile());
  EXPECT_EQ(read.message, "");
  const vocab::ModeGroups& groups = read.groups;
  EXPECT_EQ(vocab::ModeIndexOf("FT8", groups), 5);
  EXPECT_EQ(vocab::ModeIndexOf("LSB", groups), 2);
  EXPECT_EQ(vocab::ModeGroupOrText("USB", groups), "SSB");
  EXPECT_EQ(vocab::ModeIndexOf("ft8", groups), kNone);
  EXPECT_EQ(vocab::ModeIndexOf("CW", groups), 1);
}

TEST(ModeGroupsStamp, NamesTheTextsWhateverTheirOrder) {
  vocab::ModeGroups a, b, c;
  a.added[4] = {"FT8", "FT4"};
  b.added[4] = {"FT4", "FT8", "FT4"};
  c.added[3] = {"FT8", "FT4"};
  EXPECT_EQ(vocab::ModeGroupsStamp(a), vocab::ModeGroupsStamp(b));
  EXPECT_NE(vocab::ModeGroupsStamp(a), vocab::ModeGroupsStamp(c));
  EXPECT_EQ(vocab::ModeGroupsStamp({}), "");
}

TEST_F(ModeGroupsFile, BuildRecordsItsGroupsAndAFileWithoutGroupsStaysAsItWas) {
  const std::string plain = "[DX_cfm]\r\nQSL_S_moji=N\r\n";
  test::WriteFile(file, plain);
  const vocab::ModeGroups none;
  vocab::RecordBuiltModeGroups(none, file, core::PortableProfile());
  EXPECT_EQ(test::ReadFile(file), plain);
  EXPECT_FALSE(vocab::ModeGroupsChanged(none, file, core::PortableProfile()));

  vocab::ModeGroups psk;
  psk.added[4] = {"FT8"};
  EXPECT_TRUE(vocab::ModeGroupsChanged(psk, file, core::PortableProfile()));
  vocab::RecordBuiltModeGroups(psk, file, core::PortableProfile());
  EXPECT_FALSE(vocab::ModeGroupsChanged(psk, file, core::PortableProfile()));

  // Groups taken out again: the status counted FT8 and must be rebuilt.
  EXPECT_TRUE(vocab::ModeGroupsChanged(none, file, core::PortableProfile()));
  vocab::RecordBuiltModeGroups(none, file, core::PortableProfile());
  EXPECT_FALSE(vocab::ModeGroupsChanged(none, file, core::PortableProfile()));
}

}  // namespace
