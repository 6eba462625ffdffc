// Line intake: checks of each line, keys (upper-casing, EBCDIC, sequence,
// skip fill), conditions, and the text-mode rules of the files.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/sortlib/fixture.h"

namespace sorttest {
namespace {

class IntakeTest : public SortTest {
 protected:
  // Sorts `input` with `options` into out.csv; the output, or the message
  // when the result is not 0.
  Result sort(const std::string& options, const std::string& input) {
    write_file("in.csv", input);
    return run(options + " in.csv out.csv");
  }
  std::string output() const { return read_file("out.csv"); }
};

TEST_F(IntakeTest, LineChecks) {
  struct Case {
    const char* key;
    std::string input;
    int code;
    const char* message;
  };
  const std::string line21(21, 'x');
  const Case cases[] = {
      {"/k(2:20)", line21 + "\r\n", 0, nullptr},
      {"/k(2:20)", line21 + "\r\n" + std::string(20, 'x') + "\r\n", 2103, "キー位置エラー： キー位置 ＞ 入力長 (2 line)"},
      {"/k(2:20)", line21 + "\r\n" + std::string(20, 'x'), 2103, "キー位置エラー： キー位置 ＞ 入力長 (2 line)"},
      {"/k(1:5)(10:3)", "1234567\r\n", 2102, "キー長エラー：キー長 ＞ 入力長 (1 line)"},
      {"/k(1:5)(10:3)", "12345678\r\n", 2103, nullptr},
      {"/k(1:5)(10:3)", "12345678901\r\n", 2103, nullptr},
      {"/k(1:5)(10:3)", "123456789012\r\n", 0, nullptr},
      {"/k(1:1)", "a\r\n\r\nb\r\n", 2102, "キー長エラー：キー長 ＞ 入力長 (2 line)"},
      {"/k(1:1)", std::string(1024, 'a') + "\r\n", 0, nullptr},
      {"/k(1:1)", std::string(1024, 'a'), 0, nullptr},
      {"/k(1:1)", "b\r\n" + std::string(1025, 'a') + "\r\n", 2101, "一行での最大長を越えました (max: 1024)"},
      {"/k(1:1)", std::string(5000, 'a'), 2101, nullptr},
  };
  for (const Case& c : cases) {
    const Result r = sort(c.key, c.input);
    EXPECT_EQ(r.code, c.code) << c.key << " " << c.input.size();
    if (c.message != nullptr) {
      EXPECT_EQ(r.message, c.message);
    }
  }
}

TEST_F(IntakeTest, KeyTransforms) {
  struct Case {
    const char* options;
    const char* input;
    const char* output;
  };
  const Case cases[] = {
      {"/k(1:3)", "abc\r\nABC\r\n", "ABC\r\nabc\r\n"},
      {"/k(1:3) /F", "abc1\r\nABC2\r\nabc3\r\n", "ABC2\r\nabc1\r\nabc3\r\n"},
      {"/k(1:3) /U /F", "abc1\r\nABC2\r\nabc3\r\n", "abc1\r\nABC2\r\nabc3\r\n"},
      {"/k(1:3) /U /F /R", "abc1\r\nABC2\r\nabd3\r\n", "abd3\r\nABC2\r\nabc1\r\n"},
      {"/k(1:1) /E /F", "1\r\nA\r\na\r\n \r\n", " \r\nA\r\na\r\n1\r\n"},
      {"/k(1:1)", "1\r\nA\r\na\r\n \r\n", " \r\n1\r\nA\r\na\r\n"},
      // Per-key order: the first key descending, the second ascending.
      {"/k(1:1,D)(2:1)", "a2\r\nb1\r\na1\r\nb2\r\n", "b1\r\nb2\r\na1\r\na2\r\n"},
      {"/k(1:1,D)(2:1) /R", "a2\r\nb1\r\na1\r\nb2\r\n", "b1\r\nb2\r\na1\r\na2\r\n"},
      // The sequence field keeps equal keys in input order, also per key.
      {"/k(1:1,D) /F", "a1\r\nb1\r\na2\r\nb2\r\na3\r\n", "b1\r\nb2\r\na1\r\na2\r\na3\r\n"},
      // The first two lines stay on top, in input order.
      {"/S2 /k(1:1)", "z\r\ny\r\nb\r\na\r\n", "z\r\ny\r\na\r\nb\r\n"},
      // Under /R the fill sorts first too, the sequence in reverse.
      {"/S2 /k(1:1) /R", "a\r\nb\r\nc\r\nd\r\n", "b\r\na\r\nd\r\nc\r\n"},
      // Keys in table order, whatever their columns.
      {"/k(3:1)(1:1)", "a1x\r\nb2x\r\nc1y\r\n", "a1x\r\nb2x\r\nc1y\r\n"},
      {"/k(3:1)(1:1) /R", "a1x\r\nb2x\r\nc1y\r\n", "c1y\r\nb2x\r\na1x\r\n"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(sort(c.options, c.input).code, 0) << c.options;
    EXPECT_EQ(output(), c.output) << c.options << " on " << c.input;
  }
}

TEST_F(IntakeTest, EbcdicOrderOfEveryByte) {
  // The /E collation, row by row as published: entry b replaces key byte b.
  static constexpr unsigned char kEbcdic[256] = {
      0x00, 0x01, 0x02, 0x03, 0x37, 0x2D, 0x2E, 0x2F, 0x16, 0x05, 0x15, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
      0x10, 0x11, 0x12, 0x13, 0x3C, 0x3D, 0x32, 0x26, 0x18, 0x19, 0x3F, 0x27, 0x1C, 0x1D, 0x1E, 0x1F,
      0x40, 0x4F, 0x7F, 0x7B, 0xE0, 0x6C, 0x50, 0x7D, 0x4D, 0x5D, 0x5C, 0x4E, 0x6B, 0x60, 0x4B, 0x61,
      0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0x7A, 0x5E, 0x4C, 0x7E, 0x6E, 0x6F,
      0x7C, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6,
      0xD7, 0xD8, 0xD9, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0x4A, 0x5B, 0x5A, 0x5F, 0x6D,
      0x79, 0x57, 0x59, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x70, 0x71, 0x72, 0x73, 0x74,
      0x75, 0x76, 0x77, 0x78, 0x80, 0x8B, 0x9B, 0x9C, 0xA0, 0xAB, 0xB0, 0xC0, 0x6A, 0xD0, 0xA1, 0x07,
      0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x06, 0x17, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x09, 0x0A, 0x1B,
      0x30, 0x31, 0x1A, 0x33, 0x34, 0x35, 0x36, 0x08, 0x38, 0x39, 0x3A, 0x3B, 0x04, 0x14, 0x3E, 0xE1,
      0xB1, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56,
      0x58, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90,
      0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9D, 0x9E, 0x9F, 0xA2, 0xA3, 0xA4,
      0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAC, 0xAD, 0xAE, 0xAF, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
      0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xDA, 0xDB,
      0xDC, 0xDD, 0xDE, 0xDF, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
  };
  // One line per byte value, in descending order, so that two entries made
  // equal would come out in input order, against the table's; NUL, the line
  // ends and the end mark cannot stand in a line. Letters a-z are folded
  // before the table applies, and /F keeps the equal keys in input order.
  std::vector<unsigned char> bytes;
  for (int b = 255; b >= 0; --b)
    if (b != 0x00 && b != 0x0A && b != 0x0D && b != 0x1A) bytes.push_back(static_cast<unsigned char>(b));
  std::string input;
  for (unsigned char b : bytes) input += std::string(1, static_cast<char>(b)) + "\r\n";
  auto collated = [](unsigned char b) { return kEbcdic[b >= 'a' && b <= 'z' ? b - 0x20 : b]; };
  std::stable_sort(bytes.begin(), bytes.end(),
                   [&](unsigned char x, unsigned char y) { return collated(x) < collated(y); });
  std::string expected;
  for (unsigned char b : bytes) expected += std::string(1, static_cast<char>(b)) + "\r\n";

  ASSERT_EQ(sort("/k(1:1) /E /F", input).code, 0);
  EXPECT_EQ(output(), expected);
}

TEST_F(IntakeTest, Conditions) {
  struct Case {
    const char* options;
    const char* input;
    int code;
    const char* output;  // or the message
  };
  const Case cases[] = {
      {"/k(1:1) /i(1:2,JA)(1:2,JR)", "JA1\r\nK1\r\nJR2\r\nJB\r\n", 0, "JA1\r\nJR2\r\n"},
      {"/k(1:1) /i(1:2,JA)(1:2,JR) /&", "JA1\r\nJR2\r\n", 0, ""},
      {"/k(1:1) /i(1:1,J)(2:1,A) /&", "JA1\r\nJR2\r\n", 0, "JA1\r\n"},
      {"/k(1:1) /o(5:1,X)", "abcdX\r\nabcdY\r\n", 0, "abcdY\r\n"},
      {"/k(1:1) /o(5:1,X)", "abcdX\r\nabcd\r\n", 2111, "比較位置エラー： 比較位置 ＞ 入力長 (2 line)\n"},
      {"/k(1:1) /i(5:1,X)", "abcdX\r\nabcd\r\n", 2112, "比較位置エラー： 比較位置 ＞ 入力長 (2 line)"},
      // Every extraction condition is looked at, also after a match.
      {"/k(1:1) /i(1:1,a)(9:1,X)", "abcdX\r\n", 2112, nullptr},
      // A line that fails the extraction is dropped before the exclusion
      // could find it too short.
      {"/k(1:1) /i(1:2,JA) /o(3:1,X)", "JAX\r\nJAY\r\nKA\r\n", 0, "JAY\r\n"},
      // /B applies to conditions after it only.
      {"/B_ /k(1:1) /i(1:3,A_B)", "A B\r\nA_B\r\n", 0, "A B\r\n"},
      {"/k(1:1) /i(1:3,A_B) /B_", "A B\r\nA_B\r\n", 0, "A_B\r\n"},
      // Conditions look at the line as it is, not at the upper-cased key.
      {"/k(1:1) /U /i(1:1,a)", "a\r\nA\r\n", 0, "a\r\n"},
  };
  for (const Case& c : cases) {
    const Result r = sort(c.options, c.input);
    ASSERT_EQ(r.code, c.code) << c.options;
    if (c.output != nullptr) {
      EXPECT_EQ(c.code == 0 ? output() : r.message, c.output) << c.options;
    }
  }
}

TEST_F(IntakeTest, TextModeFiles) {
  struct Case {
    std::string input;
    std::string output;
  };
  const Case cases[] = {
      {"b\r\na\r\n", "a\r\nb\r\n"},
      {"b\na\n", "a\r\nb\r\n"},               // bare line feeds
      {"b\r\na", "a\r\nb\r\n"},               // a last line without a line end
      {"b\rx\r\na\r\r\n", "a\r\r\nb\rx\r\n"},  // only the CR before LF goes
      {"b\r\na\r\n\x1A", "a\r\nb\r\n"},       // an end mark as the last byte
      {"", ""},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(sort("/k(1:1)", c.input).code, 0);
    EXPECT_EQ(output(), c.output);
  }
  const Result r = sort("/k(1:1)", "b\r\na\r\n\x1A" "c\r\n");
  EXPECT_EQ(r.code, 2100);
  EXPECT_EQ(r.message, "読込エラー：ファイルサイズ(10) > 読込サイズ(7)");
}

TEST_F(IntakeTest, FilesAndMessages) {
  write_file("in.csv", "b\r\na\r\n");
  EXPECT_EQ(run("/k(1:1) in.csv").code, 0);  // sorted in place
  EXPECT_EQ(read_file("in.csv"), "a\r\nb\r\n");
  write_file("out.csv", "old\r\n");
  EXPECT_EQ(run("/k(1:1) /A in.csv out.csv").code, 0);
  EXPECT_EQ(read_file("out.csv"), "old\r\na\r\nb\r\n");

  Result r = run("/k(1:1) in.csv out.csv");
  EXPECT_EQ(r.message, "  ソート終了 ");
  r = run("/k(1:1) /N1 in.csv out.csv", "caller");
  EXPECT_EQ(r.message, "  ソート終了 ");
  r = run("/k(1:1) /N2 in.csv out.csv", "caller");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.message, "caller");

  r = run("/k(1:1) missing.csv out.csv");
  EXPECT_EQ(r.code, 2001);
  EXPECT_EQ(r.message, "入力ファイルがオープン出来ません");
  r = run("/k(1:1) in.csv nodir/out.csv");
  EXPECT_EQ(r.code, 4001);
  EXPECT_EQ(r.message, "出力ファイルがオープン出来ません");
}

}  // namespace
}  // namespace sorttest
