// Line intake: checks of each line, keys (upper-casing, EBCDIC, sequence,
// skip fill), conditions, and the text-mode rules of the files.
#include <string>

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
