// One record at a time through the export's rules.
#include <gtest/gtest.h>

#include "confirm/export_log.h"
#include "confirm/frequency_band.h"
#include "core/mode_memo.h"
#include "tests/support/qsl_mark_cases.h"
#include "text/sjis.h"

namespace {

using confirm::ExportRecord;
using confirm::RecordFields;

// Fills only the fields the export reads: index 0 the call, 5 the frequency, 6 the mode, 7 the
// code and 9 the marks. Every other slot keeps whatever a default-constructed RecordFields holds.
RecordFields Record(const std::string& call, const std::string& freq, const std::string& mode,
                    const std::string& code, const std::string& marks) {
  RecordFields f;
  f[0] = call;
  f[5] = freq;
  f[6] = mode;
  f[7] = code;
  // The cases read the three characters of the marks as the route, issued and received marks, in
  // that order. An asterisk as the third character confirms the contact.
  f[9] = marks;
  return f;
}

// One row of the rule table. dx and ja are the exact lines expected from ExportLines, and an empty
// string means the record gives no line there.
struct Case {
  const char* what;
  RecordFields record;
  // Sets of marks to skip, in route, issued, received order. A record whose mark at that position
  // is in the set gives neither line, as the "route mark skipped" case shows with {"N", "", ""}
  // against "N *".
  vocab::SkipMarks skip;
  std::string dx, ja;
};

// Traced example from the table: JA1ABC begins with J, so it is Japanese, and code 1001 does not
// begin with 5, so it is domestic. The dx line therefore files it under 500A and the ja line under
// 1001. 7.025 reads as band "03", CW as mode "01", and the asterisk mark as "1".
TEST(ExportRecord, Rules) {
  // Empty sets, so no record in these cases is skipped by its marks.
  const vocab::SkipMarks none;
  const std::vector<Case> cases = {
      {"empty code gives no line", Record("JA1ABC", "7.025", "CW", "", "  *"), none, "", ""},
      {"domestic code of a J call: 500A and the area",
       Record("JA1ABC", "7.025", "CW", "1001  ", "  *"), none, R"("500A  ","03","01","1")",
       R"("1001  ","03","01","1")"},
      {"DX code of a J call stays", Record("JA1ABC", "14.0", "CW", "779A  ", ""), none,
       R"("779A  ","05","01","0")", ""},
      {"a code whose first digit is 5 is DX", Record("K1ABC", "7.0", "CW", "501A  ", ""), none,
       R"("501A  ","03","01","0")", ""},
      {"a J call with a 5xx code keeps it and gives no area line",
       Record("JA1ABC", "7.0", "CW", "599A  ", ""), none, R"("599A  ","03","01","0")", ""},
      {"a code whose first digit is 4 is domestic", Record("JA1ABC", "7.0", "CW", "4999  ", ""),
       none, R"("500A  ","03","01","0")", R"("4999  ","03","01","0")"},
      {"domestic code of a K call is filed under itself",
       Record("K1ABC", "7.0", "CW", "1001  ", ""), none, R"("1001  ","03","01","0")",
       R"("1001  ","03","01","0")"},
      {"7 and 8 calls are Japanese", Record("7K1AAA", "7.0", "CW", "10", ""), none,
       R"("500A  ","03","01","0")", R"("10    ","03","01","0")"},
      {"8 call", Record("8J1RL", "7.0", "CW", "10", ""), none, R"("500A  ","03","01","0")",
       R"("10    ","03","01","0")"},
      {"lower-case j is not", Record("ja1abc", "7.0", "CW", "10", ""), none,
       R"("10    ","03","01","0")", R"("10    ","03","01","0")"},
      {"a code with a letter first is domestic", Record("K1ABC", "7.0", "CW", "A01   ", ""), none,
       R"("A01   ","03","01","0")", R"("A01   ","03","01","0")"},
      {"a code beginning with a blank gives no line", Record("K1ABC", "7.0", "CW", " 601A ", ""),
       none, "", ""},
      {"4.5 MHz is no band", Record("K1ABC", "4.5", "CW", "601A  ", ""), none, "", ""},
      {"a slash reads as 160", Record("K1ABC", "1.9/3.5", "CW", "601A  ", ""), none, "", ""},
      {"10450 is band 16", Record("K1ABC", "10450", "CW", "601A  ", ""), none,
       R"("601A  ","16","01","0")", ""},
      {"29.7 is the top of band 9", Record("K1ABC", " 29.7 ", "CW", "601A  ", ""), none,
       R"("601A  ","09","01","0")", ""},
      {"USB is no mode", Record("K1ABC", "7.0", "USB", "601A  ", ""), none, "", ""},
      {"mode text trimmed", Record("K1ABC", "7.0", " F3E ", "601A  ", ""), none,
       R"("601A  ","03","04","0")", ""},
      {"mode compared case-sensitively", Record("K1ABC", "7.0", "cw", "601A  ", ""), none, "", ""},
      {"asterisk received mark confirms", Record("K1ABC", "7.0", "CW", "601A  ", "JN*"), none,
       R"("601A  ","03","01","1")", ""},
      {"blank received mark does not", Record("K1ABC", "7.0", "CW", "601A  ", "JN "), none,
       R"("601A  ","03","01","0")", ""},
      {"route mark skipped", Record("K1ABC", "7.0", "CW", "601A  ", "N *"), {"N", "", ""}, "", ""},
      {"skip marks are case-sensitive",
       Record("K1ABC", "7.0", "CW", "601A  ", "n *"),
       {"N", "", ""},
       R"("601A  ","03","01","1")",
       ""},
      {"issued mark skipped",
       Record("K1ABC", "7.0", "CW", "601A  ", " X*"),
       {"", "XY", ""},
       "",
       ""},
      {"received mark skipped",
       Record("K1ABC", "7.0", "CW", "601A  ", "  R"),
       {"", "", "QR"},
       "",
       ""},
      {"a missing mark counts as caught",
       Record("K1ABC", "7.0", "CW", "601A  ", "J"),
       {"", "", "Z"},
       "",
       ""},
      {"a missing mark with empty sets", Record("K1ABC", "7.0", "CW", "601A  ", "J"), none,
       R"("601A  ","03","01","0")", ""},
      {"a double-byte mark is one character",
       Record("K1ABC", "7.0", "CW", "601A  ", "\x82\x60 *"),
       {"\x82\x60", "", ""},
       "",
       ""},
      {"a quote in the marks counts doubled: the third mark is then the asterisk",
       Record("K1ABC", "7.0", "CW", "601A  ", "\"* "), none, R"("601A  ","03","01","1")", ""},
      {"a quote in the frequency ends its number", Record("K1ABC", "7\"1", "CW", "601A  ", ""),
       none, R"("601A  ","03","01","0")", ""},
      {"quotes in the code are doubled", Record("K1ABC", "7.0", "CW", "60\"1A ", ""), none,
       R"("60""1A ","03","01","0")", ""},
  };
  for (Case c : cases) {
    // Labels any failing expectation with the case's description, since every case runs inside
    // this one test.
    SCOPED_TRACE(c.what);
    confirm::ExportLines lines = ExportRecord(c.record, c.skip);
    EXPECT_EQ(lines.dx, c.dx);
    EXPECT_EQ(lines.ja, c.ja);
  }
}

// Each shared mark case gives marks, skip sets and the confirmation character expected. An empty
// exported string means the record must give no DX line at all.
TEST(ExportRecord, ReadsTheMarksByCharacterAndAMissingMarkAsEmpty) {
  for (const test::QslMarkCase& c : test::QslMarkCases()) {
    SCOPED_TRACE(c.what);
    // Checks the first character, so an empty exported means an empty expected line. Otherwise the
    // value closes the fourth field, e.g. "1" gives "601A  ","03","01","1".
    const std::string expected = *c.exported ? std::string(R"("601A  ","03","01",")") + c.exported + "\"" : "";
    EXPECT_EQ(ExportRecord(Record("K1ABC", "7.0", "CW", "601A  ", c.marks), c.skip).dx, expected);
  }
}

// A mode that gives a line, followed by one that gives none, shows that nothing read for one call
// of the two-argument ExportRecord lingers into the next.
TEST(ExportRecord, ModeOfAnEarlierRecordDoesNotCarryOver) {
  RecordFields cw = Record("K1ABC", "7.0", "CW", "601A  ", "");
  RecordFields usb = Record("K1ABC", "7.0", "USB", "601A  ", "");
  EXPECT_FALSE(ExportRecord(cw, {}).dx.empty());
  EXPECT_TRUE(ExportRecord(usb, {}).dx.empty());
}

// The three-argument overload reuses one ExportScratch across records. After each call its lines
// must equal what a fresh two-argument call gives. The records alternate quoted codes, a skipped
// mode and an empty code, then repeat the first, so anything left behind would show.
TEST(ExportRecord, ScratchCarriesNothingButRoomToTheNextRecord) {
  confirm::ExportScratch scratch;
  const RecordFields records[] = {
      Record("JA1ABC", "7.0", "CW", "1\"01  ", "\"N*"),
      Record("K1ABC", "14.2", "SSB", "601A  ", ""),
      Record("K1ABC", "14.2", "USB", "601A  ", ""),
      Record("K1ABC", "14.2", "SSB", "", "  *"),
      Record("JA1ABC", "7.0", "CW", "1\"01  ", "\"N*"),
  };
  for (const RecordFields& record : records) {
    confirm::FieldTexts texts;
    // FieldTexts takes the fields at the same indices as RecordFields.
    for (std::size_t i = 0; i < record.size(); ++i) texts[i] = record[i];
    confirm::ExportRecord(texts, {}, scratch);
    confirm::ExportLines alone = ExportRecord(record, {});
    // Streams the call and mode so a failure names the record behind it.
    EXPECT_EQ(scratch.lines.dx, alone.dx) << record[0] << " " << record[6];
    EXPECT_EQ(scratch.lines.ja, alone.ja) << record[0] << " " << record[6];
  }
}

// The band of a frequency text is what reading the whole trimmed text as a
// number gives, plain decimals and odd texts alike.
TEST(FrequencyBand, AgreesWithTheNumberReading) {
  // Texts chosen at the edges: digits past double precision around 30, empty and blank texts,
  // signs, units, commas, tabs, a slash and very large integers.
  const char* const texts[] = {
      "7.025", "7", "14", "14.000", "29.7", "29.70000000001", "30", "30.000", "30.0000000000001",
      "30.00000000000000000001", "14.025-", "2.0", "1", "0.9999999999999999999", "10501", "10501.5",
      "5851", "5851.0", "010.1", ".5", "5.", ".", "", "  ", " 21.074 ", "21. 074", "21.0.74",
      "+7.0", "-7.0", "7MHz", "7,025", "1.9/3.5", "/", "\t7.0", "7.0\n", "144.000000000000",
      "1440000000000000", "1234567890123456789", "50", "56.0000", "4.5", "3.5", "10000"};
  // Any text containing a slash must give the 160 band, as "1.9/3.5" does. Every other text must
  // give the band of its whole value.
  for (const char* text : texts)
    EXPECT_EQ(confirm::FrequencyBand(text),
              std::string_view(text).find('/') != std::string_view::npos
                  ? vocab::BandIndexOf(160)
                  : vocab::BandIndexOf(vocab::FullValue(text)))
        << "[" << text << "]";
}

// The memo answers as the vocabulary does, whatever it met before: texts
// that share a slot, lengths either side of what it keeps, blanks; with the
// operator's groups it answers as the vocabulary does with the same groups.
TEST(ModeMemo, AnswersAsTheVocabulary) {
  // Includes texts that trim to the same mode, case variants, and PSK31 padded to several lengths.
  const char* const texts[] = {"CW",  " CW ", "cw",       "SSB",      "J3E",     "USB", "",
                               " ",   "PSK31", "PSK31   ", "PSK31    ", "  SSTV  ", "STV", "F1D",
                               "FT8", "A1A",  "A1",       "A1A\t",    "RTTY",    "TTY", "FM"};
  vocab::ModeGroups operator_groups;
  // A second configuration in which the operator adds "FT8" and "F1" to group 4, so the memo must
  // follow groups it is given.
  operator_groups.added[4] = {"FT8", "F1"};
  for (const vocab::ModeGroups& groups : {vocab::ModeGroups{}, operator_groups}) {
    SCOPED_TRACE(vocab::ModeGroupsStamp(groups));
    // An empty set of groups is tested through the default constructor, and any other through the
    // constructor taking the groups.
    vocab::ModeMemo memo = groups.Empty() ? vocab::ModeMemo() : vocab::ModeMemo(groups);
    // Three rounds, so the later answers come from whatever the memo kept on the first round and
    // must still agree with the vocabulary.
    for (int round = 0; round < 3; ++round)
      for (const char* text : texts)
        EXPECT_EQ(memo(text), vocab::ModeIndexOf(sjis::TrimBlanks(text), groups)) << "[" << text << "]";
    // Every text of up to two letters over a small alphabet, so slots are shared.
    const std::string letters = " ACFJMSW13";
    // Ten characters give 100 two-character texts, blanks included, so many of them compete for
    // the same slots.
    for (char a : letters)
      for (char b : letters) {
        const std::string text{a, b};
        EXPECT_EQ(memo(text), vocab::ModeIndexOf(sjis::TrimBlanks(text), groups)) << "[" << text << "]";
        // "CW" is asked again after every new text. If the new text took over CW's slot, the memo
        // must still answer CW correctly.
        EXPECT_EQ(memo("CW"), vocab::ModeIndexOf("CW", groups));
      }
  }
}

}  // namespace

