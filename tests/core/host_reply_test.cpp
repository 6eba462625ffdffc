/*
 * Checks the helpers that turn the logbook's raw replies into text and numbers. It covers the two
 * request constants, the cleaning of NULs and blanks, which field a reply is stored in by request
 * tag, the handling of the count prefix and leading number, and the path of the program beside the
 * database. Each test builds its own LinkState, so no state passes between them.
 */
#include "core/host_reply.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using std::string_literals::operator""s;

TEST(HostReply, RequestsAsTheLogbookExpectsThem) {
  EXPECT_EQ(hostlink::kEntryRequest, 1245299u);
  EXPECT_EQ(hostlink::kCountRequest, 1245300u);
}

// The `s` suffix keeps the embedded NULs in each std::string; without it the literal would stop at
// its first NUL. The cases show NULs removed anywhere, even mid-word, while only blanks are
// trimmed at the ends. A null pointer with a nonzero length gives "".
TEST(HostReply, CleaningDropsEveryNulAndTrimsBlanks) {
  struct Case {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"Count=12", "Count=12"},
      {"  Count=12 \0\0\0"s, "Count=12"},
      {"\0 Cou\0nt=1\0002 "s, "Count=12"},
      {" \r\nJA1ABC \r\n\r\n "s, "\r\nJA1ABC \r\n\r\n"},  // line ends and inner blanks stay
      {"\0\0  \0"s, ""},
      {"\x83\x5C\0\x83\x74\x83\x67"s, "\x83\x5C\x83\x74\x83\x67"},  // ソフト
  };
  for (const Case& c : cases) EXPECT_EQ(hostlink::CleanReply(c.bytes.data(), c.bytes.size()), c.text);
  EXPECT_EQ(hostlink::CleanReply(nullptr, 5), "");
}

// Tags match exactly: "all" and "REC " store nothing. StoreReply returns true only when it stored
// the reply, and the other field keeps its old text.
TEST(HostReply, StoredOnlyUnderTheTwoTags) {
  struct Case {
    const char* tag;
    bool into_all;
    bool into_rec;
  } cases[] = {{"ALL", true, false}, {"REC", false, true}, {"", false, false},
               {"all", false, false}, {"REC ", false, false}, {"XYZ", false, false}};
  for (const Case& c : cases) {
    hostlink::LinkState s;
    s.reply_all = "old entry";
    s.reply_rec = "Count=1";
    s.request_tag = c.tag;
    EXPECT_EQ(hostlink::StoreReply(s, "new"), c.into_all || c.into_rec) << c.tag;
    EXPECT_EQ(s.reply_all, c.into_all ? "new" : "old entry") << c.tag;
    EXPECT_EQ(s.reply_rec, c.into_rec ? "new" : "Count=1") << c.tag;
  }
}

// The expectations show "Count=Count=7" reduced to "7", while a lower-case "count=" is left as it
// is.
TEST(HostReply, RecordCountIsTheReplyWithoutItsPrefix) {
  hostlink::LinkState s;
  EXPECT_EQ(hostlink::RecordCountText(s), "");
  s.reply_rec = "Count=1234";
  EXPECT_EQ(hostlink::RecordCountText(s), "1234");
  EXPECT_EQ(hostlink::WithoutCountPrefix("Count=Count=7"), "7");
  EXPECT_EQ(hostlink::WithoutCountPrefix("count=7"), "count=7");
}

// The count a reply carries: its number, whatever the number of digits and
// whatever line end or padding follows; nothing without a leading digit or
// beyond a 32-bit record number.
TEST(HostReply, CountReplyIsItsLeadingNumber) {
  // Blanks after the prefix are skipped, and digits are read up to the first non-digit. "007"
  // gives "7", and 2147483647 is the largest count accepted: one more gives "".
  struct Case {
    std::string reply;
    std::string count;
  } cases[] = {
      {"Count=9", "9"},          {"Count=19", "19"},        {"Count=1999", "1999"},
      {"Count=0", "0"},          {"Count=007", "7"},        {"Count=12\r\n", "12"},
      {"Count=12\r\n\r\n", "12"}, {"Count= 12", "12"},     {"Count=12a", "12"},
      {"Count=12 34", "12"},     {"12", "12"},              {"Count=2147483647", "2147483647"},
      {"Count=", ""},            {"Count=\r\n", ""},        {"Count=-1", ""},
      {"Count=a12", ""},         {"lots", ""},              {"Count=2147483648", ""},
      {"Count=99999999999", ""}, {"Count=\x82\x50", ""},  // a full-width digit is no digit
  };
  for (const Case& c : cases) EXPECT_EQ(hostlink::RecordCountOf(c.reply), c.count) << c.reply;
}

// Each ".hdb" in the path becomes "w.exe", matched case-sensitively, so an upper-case ".HDB" path
// comes back unchanged.
TEST(HostReply, ProgramPathBesideTheDatabase) {
  struct Case {
    std::string hdb;
    std::string program;
  } cases[] = {
      {"C:\\Hamlog\\Hamlog.hdb", "C:\\Hamlog\\Hamlogw.exe"},
      {"C:\\Hamlog\\HAMLOG.HDB", "C:\\Hamlog\\HAMLOG.HDB"},  // case-sensitive
      {"D:\\a.hdb\\Hamlog.hdb", "D:\\aw.exe\\Hamlogw.exe"},   // every occurrence
      {"C:\\\x83\x5C\x83\x74\x83\x67\\Hamlog.hdb", "C:\\\x83\x5C\x83\x74\x83\x67\\Hamlogw.exe"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(hostlink::HostProgramPath(c.hdb), c.program);
}

}  // namespace
