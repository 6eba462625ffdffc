#include "core/mode_groups.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// What a [Mode_groups] section adds, and which texts it refuses.
struct SectionCase {
  const char* section;
  const char* refused;     // the texts refused, joined by "|"
  const char* psk_texts;   // the PSK group's added texts, joined by "|"
  const char* rtty_texts;  // the RTTY group's
};

std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) out += (out.empty() ? "" : "|") + text;
  return out;
}

// A bad text costs only itself: the message names it with both groups that
// claim it, and every other text of the section counts.
TEST_F(ModeGroupsFile, ABadTextIsRefusedAloneAndTheRestCounts) {
  const SectionCase cases[] = {
      {"", "", "", ""},
      {"[Mode_groups]\r\nPSK= FT8 , FT4,,JT65 \r\n", "", "FT8|FT4|JT65", ""},
      // A built-in text of the same group, or one listed twice, adds nothing.
      {"[Mode_groups]\r\nPSK=PSK31,FT8,FT8\r\n", "", "FT8", ""},
      // Case counts, as in the built-in table: "ft8" and "FT8" are two texts.
      {"[Mode_groups]\r\nPSK=FT8\r\nCW=ft8\r\n", "", "FT8", ""},
      // In two groups: counted in neither, named with both.
      {"[Mode_groups]\r\nPSK=FT8,JT65\r\nRTTY=FT4,FT8\r\n", "FT8", "JT65", "FT4"},
      // Under another group than its built-in one: it stays in its own.
      {"[Mode_groups]\r\nPSK=FT8\r\nSSB=CW\r\n", "CW", "FT8", ""},
      {"[Mode_groups]\r\nPSK=J3E,FT8\r\n", "J3E", "FT8", ""},
      // Two bad texts: both named, in the order met.
      {"[Mode_groups]\r\nRTTY=FT8,FT4,MFSK\r\nPSK=FT4,FT8,Q65\r\n", "FT8|FT4", "Q65", "MFSK"},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.section);
    const vocab::ModeGroupsReading reading = Read(c.section);
    EXPECT_EQ(Joined(reading.refused), c.refused);
    EXPECT_EQ(Joined(reading.groups.added[4]), c.psk_texts);
    EXPECT_EQ(Joined(reading.groups.added[2]), c.rtty_texts);
    EXPECT_EQ(reading.message.empty(), *c.refused == '\0');
    for (const std::string& text : reading.refused) {
      for (const auto& added : reading.groups.added)
        EXPECT_EQ(std::count(added.begin(), added.end(), text), 0) << text;
      EXPECT_NE(reading.message.find("「" + text + "」"), std::string::npos) << reading.message;
    }
  }
  EXPECT_NE(Read("[Mode_groups]\r\nPSK=FT8\r\nRTTY=FT8\r\n").message.find("「FT8」が PSK と RTTY"),
            std::string::npos);
  EXPECT_NE(Read("[Mode_groups]\r\nSSB=CW\r\n").message.find("「CW」が CW と SSB"), std::string::npos);
}

// A list longer than any fixed buffer is read whole: its last text counts.
TEST_F(ModeGroupsFile, ALongListIsReadWhole) {
  std::string list;
  for (int i = 0; i < 400; ++i) list += "MODE" + std::to_string(i) + ",";
  list += "LAST";
  ASSERT_GT(list.size(), 2048u);
  const vocab::ModeGroupsReading reading = Read("[Mode_groups]\r\nPSK=" + list + "\r\n");
  EXPECT_EQ(vocab::ModeIndexOf("LAST", reading.groups), 5);
  EXPECT_EQ(reading.groups.added[4].size(), 401u);

  // A double-byte character across the first buffer's end: the value comes
  // back one byte short of the buffer, yet it was cut.
  const std::string across = std::string(1022, 'X') + "\x83\x41";  // a katakana letter at bytes 1022-1023
  const vocab::ModeGroupsReading cut = Read("[Mode_groups]\r\nPSK=" + across + ",LAST\r\n");
  EXPECT_EQ(vocab::ModeIndexOf("LAST", cut.groups), 5);
  EXPECT_EQ(vocab::ModeIndexOf(across, cut.groups), 5);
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

// Every group takes texts, the first and the last alike.
TEST_F(ModeGroupsFile, EveryGroupCountsItsTexts) {
  const vocab::ModeGroupsReading reading =
      Read("[Mode_groups]\r\nCW=QCW\r\nSSB=QSSB\r\nRTTY=QRTTY\r\nFM=QFM\r\nPSK=QPSK\r\nSSTV=QSSTV\r\n");
  EXPECT_EQ(reading.message, "");
  for (int mode = 1; mode <= vocab::kModeCount; ++mode)
    EXPECT_EQ(vocab::ModeIndexOf(std::string("Q") + vocab::ModeGroupName(mode), reading.groups), mode) << mode;
}

// Sections that count differently never record the same stamp, however
// their texts are laid out; those that count alike always do.
TEST_F(ModeGroupsFile, TheStampTellsEveryTwoGroupingsApart) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"CW=QX;SSB=QY", "CW=QX\r\nSSB=QY", false},  // one text holding "SSB=" vs two groups
      {"CW=QX;SSB=QY", "CW=QX;SSB\r\nSSB=QY", false},
      {"CW=A=B", "CW=A\r\nSSB=B", false},
      {"PSK=QA;QB", "PSK=QA,QB", false},
      {"CW=QA\r\nPSK=QB", "CW=QA,QB", false},
      {"PSK=QB,QA,QB", "PSK= QA ,QB", true},
      {"PSK=QA\r\nCW=QB", "CW=QB\r\nPSK=QA", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const std::string a = vocab::ModeGroupsStamp(Read(std::string("[Mode_groups]\r\n") + c.a + "\r\n").groups);
    const std::string b = vocab::ModeGroupsStamp(Read(std::string("[Mode_groups]\r\n") + c.b + "\r\n").groups);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a == b, c.same) << a << " / " << b;
  }
}

// A stamp longer than any fixed buffer reads back whole: the next start
// does not rebuild. Run with the system's own profile functions as well.
TEST_F(ModeGroupsFile, ALongStampReadsBackWhole) {
  vocab::ModeGroups many;
  for (int i = 0; i < 300; ++i) many.added[4].push_back("MODE" + std::to_string(i));
  ASSERT_GT(vocab::ModeGroupsStamp(many).size(), 2048u);
  for (const core::ProfileApi* profile : {&core::PortableProfile(), &core::SystemProfile()}) {
    test::WriteFile(file, "[DX_cfm]\r\nQSL_S_moji=N\r\n");
    vocab::RecordBuiltModeGroups(many, file, *profile);
    EXPECT_EQ(vocab::BuiltModeGroupsStamp(file, *profile), vocab::ModeGroupsStamp(many));
    EXPECT_FALSE(vocab::ModeGroupsChanged(many, file, *profile));
  }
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
