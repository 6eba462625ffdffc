// The command language: options, their checks and messages, parameter files.
#include <string>

#include "tests/sortlib/fixture.h"

namespace sorttest {
namespace {

// Expected result code and message for one command.
struct Case {
  const char* command;
  int code;
  const char* message;  // the whole message, or nullptr when not checked
};

class CommandTest : public SortTest {
 protected:
  // Runs a case with a key (when it brings none), an input name and /C
  // appended, so that nothing but the command is looked at.
  void check(const Case& c) {
    const Result r = run(c.command);
    EXPECT_EQ(r.code, c.code) << c.command;
    // A null message leaves only the code checked, where the message repeats one already checked
    // or is not the point of the case.
    if (c.message != nullptr) {
      EXPECT_EQ(r.message, c.message) << c.command;
    }
  }
};

// Messages are compared whole, so any trailing blank in the expected text must match exactly.
const char kBanner[] = "RANKEL32 テキストファイル ソート Version 1.15";

TEST_F(CommandTest, ArgumentsAndOptionChecks) {
  // Options are checked left to right: "/?" gives 115 even before the later invalid "/q", but
  // "/M0" before "/?" fails first with 1006. A third file name gives 1013. "-" works as an option
  // prefix, and the letters accept either case. /C checks the parameters only and answers "ﾊﾟﾗﾒｰﾀ
  // ﾁｪｯｸ".
  const Case cases[] = {
      {"", 1001, kBanner},
      {"   ", 1001, kBanner},
      {"/?", 115, kBanner},
      {"/k(1:1) a /? /q", 115, kBanner},
      {"/M0 /?", 1006, "メモリの確保数を指定して下さい"},
      {"/q", 1012, "'/q'オプションは指定できません"},
      {"-Z9", 1012, "'-Z9'オプションは指定できません"},
      {"/", 1012, "'/'オプションは指定できません"},
      {"/1", 1012, "'/1'オプションは指定できません"},
      {"/k(1:1) a b c", 1013, "'c'オプションは指定できません"},
      {"/S", 1005, "スキップの行数を指定して下さい"},
      {"/S0", 1005, nullptr},
      {"/M", 1006, nullptr},
      {"/M1025", 1007, "メモリ指定は1024K以下にして下さい"},
      {"/M1024 /k(1:1) a /C", 0, "ﾊﾟﾗﾒｰﾀ ﾁｪｯｸ"},
      {"/m512K /k(1:1) a /C", 0, nullptr},
      {"/X", 1008, "キー部メモリの確保数を指定して下さい"},
      {"/x0", 1008, nullptr},
      {"/X1025", 1009, "キー部メモリ指定は1024K以下にして下さい"},
      {"/N3", 1010, "表示抑制指定が誤っています"},
      {"/N", 1010, nullptr},
      {"/B", 1011, "空白置換指定が誤っています"},
      {"/Bab", 1011, nullptr},
      {"a", 1014, "キー指定は省略出来ません"},
      {"/C a", 1014, nullptr},
      {"/k(1:1)", 1015, "入力ファイルが指定されていません"},
      {"/k(1:1) /Rxyz /U /E /F /G /A /& /S3 /N1 /B_ /Tdir a b /C", 0, "ﾊﾟﾗﾒｰﾀ ﾁｪｯｸ"},
      {"-k(1:1) -r a /c", 0, nullptr},
      {"/k(1:1) /N2 a /C", 0, "ﾊﾟﾗﾒｰﾀ ﾁｪｯｸ"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(CommandTest, KeyOption) {
  // At most ten keys, and their lengths add up to at most 129: (1:129) passes, while 100 + 30 =
  // 130 gives 1163. An eleventh key fails with 1153 or 1156, depending on whether it carries an
  // order letter; both give the same message. A five-digit position or length gives 1159.
  const Case cases[] = {
      {"/k(2:20) a /C", 0, nullptr},
      {"/k(1:5,D)(10:3) a /C", 0, nullptr},
      {"/k(1:5,a)(10:3,) a /C", 0, nullptr},
      {"/k(5:2)(1:10) a /C", 0, nullptr},
      {"/k(1:129) a /C", 0, nullptr},
      {"/k((1:1)) a /C", 1157, nullptr},
      {"/k", 1150, "キー指定が誤っています"},
      {"/k(1:2", 1150, nullptr},
      {"/k(1:2,D3)", 1151, "キー位置またはキー長が誤っています"},
      {"/k(:1)", 1152, "キー位置の指定が誤っています"},
      {"/k(1:2)(3:1)(4:1)(5:1)(6:1)(7:1)(8:1)(9:1)(10:1)(11:1)(12:1,D)", 1153,
       "指定出来るキーの数は'10'個までです "},
      {"/k(1,)", 1154, "キー位置またはキー長が誤っています"},
      {"/k(1:2,)", 1155, "キー別、昇降順指定が誤っています"},
      {"/k(1:2)(3:1)(4:1)(5:1)(6:1)(7:1)(8:1)(9:1)(10:1)(11:1)(12:1)", 1156,
       "指定出来るキーの数は'10'個までです "},
      {"/k(1:)", 1157, "キー位置またはキー長が誤っています"},
      {"/k(1:5,10:3)", 1158, "キー別、昇降順指定が誤っています"},
      {"/k(12345:1)", 1159, "キー位置またはキー長が誤っています"},
      {"/k(1:12345)", 1159, nullptr},
      {"/k1", 1160, "キー位置に数字以外が指定されています"},
      {"/k(1:x)", 1160, nullptr},
      {"/k(0:1)", 1161, "キー位置に０が指定されました"},
      {"/k(1:0)", 1162, "キー長に０が指定されました"},
      {"/k(1:100)(101:30)", 1163, "最大キー長を越えました : 最大129バイト ＜ 指定されたキー長130バイト"},
      {"/k(1:5)(3:4)", 1164, "キー位置が重複しています"},
      {"/k(5:5)(1:5)", 1165, "キー位置が重複しています"},
      {"/k(1:5)(20:5)(9:12)", 1165, nullptr},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(CommandTest, ConditionOptions) {
  // /i (extract) and /o (exclude) mirror each other with codes 111x/113x and 112x/114x. Each
  // allows five conditions, compare text of up to 16 characters, and a length equal to the text's
  // length.
  const Case cases[] = {
      {"/k(1:1) /i(1:3,ABC) a /C", 0, nullptr},
      {"/k(1:1) /o(3:2,JA)(20:1,Y) a /C", 0, nullptr},
      {"/k(1:1) /i(1:16,ABCDEFGHIJKLMNOP) a /C", 0, nullptr},
      {"/k(1:1) /i", 1110, "抽出指定が誤っています"},
      {"/k(1:1) /o(1:1,A", 1120, "除外指定が誤っています"},
      {"/k(1:1) /i(1::", 1112, "抽出比較位置の指定が誤っていのす"},
      {"/k(1:1) /o(:", 1122, "除外比較位置の指定が誤っています"},
      {"/k(1:1) /i(1,A)", 1113, "抽出比較位置または抽出比較長が誤っています"},
      {"/k(1:1) /o(1:1,A,", 1123, "除外比較位置または除外比較長が誤っています"},
      {"/k(1:1) /i(1:1,A)(2:1,B)(3:1,C)(4:1,D)(5:1,E)(6:1,F)", 1114, "抽出指定は'5'個までです "},
      {"/k(1:1) /o(1:1,A)(2:1,B)(3:1,C)(4:1,D)(5:1,E)(6:1,F)", 1124, "除外指定は'5'個までです "},
      {"/k(1:1) /i(1:2)", 1115, "抽出比較対象が誤っています"},
      {"/k(1:1) /o(1:1,)", 1125, "除外比較対象が誤っています"},
      {"/k(1:1) /i(1:1,A))", 1115, nullptr},
      {"/k(1:1) /i(1:17,ABCDEFGHIJKLMNOPQ)", 1116, "指定出来る抽出比較文字の桁は'16'桁までです"},
      {"/k(1:1) /o(1:17,ABCDEFGHIJKLMNOPQ)", 1126, "指定出来る除外比較文字の桁は'16'桁までです "},
      {"/k(1:1) /i(12345", 1117, "抽出比較位置または抽出比較長が誤っています"},
      {"/k(1:1) /o(1:12345", 1127, "除外比較位置または除外比較長が誤っています"},
      {"/k(1:1) /ix", 1118, "抽出比較位置に数字以外が指定されています"},
      {"/k(1:1) /o(a", 1128, "除外比較位置に数字以外が指定されています "},
      {"/k(1:1) /i(0:1,A)", 1130, "抽出比較位置に０が指定されました"},
      {"/k(1:1) /i(1:0,A)", 1131, "抽出比較長に０が指定されました"},
      {"/k(1:1) /i(1:2,ABC)", 1132, "抽出比較長と抽出比較対象文字の長さが一致しません"},
      {"/k(1:1) /i(1:3,A(B)", 1132, nullptr},
      {"/k(1:1) /o(0:1,A)", 1140, "除外比較位置に０が指定されました"},
      {"/k(1:1) /o(1:0,A)", 1141, "除外比較長に０が指定されました"},
      {"/k(1:1) /o(1:1,AB)", 1142, "除外比較長と除外比較対象文字の長さが一致しません"},
  };
  for (const Case& c : cases) check(c);
}

// With /C neither the input nor the output file is created in the scratch folder.
TEST_F(CommandTest, CheckOnlyOpensNoFile) {
  const std::string in = path("in.csv");
  EXPECT_EQ(run("/k(1:1) /C " + in + " " + path("out.csv")).code, 0);
  EXPECT_TRUE(files().empty());
}

// A name of 300 characters is over the 259 limit and gives 1016.
TEST_F(CommandTest, FileNamesAndArgumentCountAreBounded) {
  const std::string long_name(300, 'n');
  Result r = run("/k(1:1) " + long_name);
  EXPECT_EQ(r.code, 1016);
  EXPECT_EQ(r.message, "ファイル名が長すぎます (max: 259)");
  // A long third name is cut in the message, never past the buffer.
  r = run("/k(1:1) a b " + std::string(400, 'c'));
  EXPECT_EQ(r.code, 1013);
  EXPECT_EQ(r.message.size(), 291u);
  // Cut between characters, not inside a double-byte one.
  std::string kana;
  for (int i = 0; i < 200; ++i) kana += "ソ";
  r = run("/k(1:1) a b x" + kana);
  EXPECT_EQ(r.code, 1013);
  // One byte shorter than the single-byte case, because the cut falls back to a character
  // boundary.
  EXPECT_EQ(r.message.size(), 290u);
  std::string many = "/k(1:1) a";
  for (int i = 0; i < 17; ++i) many += " /R";
  // "/k(1:1) a" plus seventeen /R makes 19 parameters, or 20 with /C, and both give 1017. Dropping
  // two /R leaves 18 with /C, which passes.
  EXPECT_EQ(run(many + " /C").code, 1017);
  EXPECT_EQ(run(many).code, 1017);
  EXPECT_EQ(run(many.substr(0, many.size() - 6) + " /C").code, 0);
}

TEST_F(CommandTest, QuotedFileNamesKeepTheirBlanks) {
  write_file(path("a b.csv"), "b\r\na\r\n");
  // Two blanks between parameters still separate them, and the quotes keep the blank inside each
  // name.
  EXPECT_EQ(run("/k(1:1)  '" + path("a b.csv") + "'  '" + path("c d.csv") + "'").code, 0);
  EXPECT_EQ(read_file(path("c d.csv")), "a\r\nb\r\n");
  // '@' in a file name stands for a blank.
  EXPECT_EQ(run("/k(1:1) " + path("a@b.csv") + " " + path("e@f.csv")).code, 0);
  EXPECT_EQ(read_file(path("e f.csv")), "a\r\nb\r\n");
}

TEST_F(CommandTest, ShiftJisFileNamesReachTheFileSystemUnchanged) {
  // ソ ends in byte 5C and ァ in byte 40: neither is a separator nor a blank.
  const std::string name = "ァソ表@x.csv";
  write_file(path("ァソ表 x.csv"), "2\r\n1\r\n");
  ASSERT_EQ(run("/k(1:1) " + path(name) + " " + path("ソ出力ァ.csv")).code, 0);
  EXPECT_EQ(read_file(path("ソ出力ァ.csv")), "1\r\n2\r\n");
}

// Parameter files.

class ParameterFileTest : public SortTest {
 protected:
  // Writes the parameter file and runs "/@" with it; more is appended after the file's name.
  Result run_file(const std::string& content, const std::string& more = "") {
    write_file(path("params.txt"), content);
    return run("/@" + path("params.txt") + more);
  }
};

TEST_F(ParameterFileTest, TakesThePlaceOfTheCommandLine) {
  write_file(path("in.csv"), "3\r\n1\r\n2\r\n");
  // /R beside the /@ option is ignored: the file's parameters are all.
  EXPECT_EQ(run_file("/k(1:1)\r\n" + path("in.csv") + "\r\n" + path("out.csv") + "\r\n", " /R").code, 0);
  EXPECT_EQ(read_file(path("out.csv")), "1\r\n2\r\n3\r\n");
  // Blanks between parameters; tabs are dropped, also where they would seem
  // to separate ("/R\tin.csv" is one option); a last parameter without a
  // line end is taken.
  EXPECT_EQ(run_file("  /k(1:\t1)   /R\t" + path("in.csv") + " " + path("out2.csv")).code, 2001);
  EXPECT_EQ(run_file("  /k(1:\t1)   /R\t " + path("in.csv") + " " + path("out2.csv")).code, 0);
  // /R gives the lines in descending order.
  EXPECT_EQ(read_file(path("out2.csv")), "3\r\n2\r\n1\r\n");
}

TEST_F(ParameterFileTest, Limits) {
  EXPECT_EQ(run("/@" + path("missing.txt")).code, 1002);
  EXPECT_EQ(run("/@" + path("missing.txt")).message, "パラメータファイルがオープン出来ません");
  // An empty file is not an empty command: it reaches the key check (1014) instead of the banner
  // (1001).
  EXPECT_EQ(run_file("").code, 1014);
  // A parameter of 80 characters is taken and one of 81 gives 1102. Likewise 29 empty lines pass
  // and 30 give 1101.
  EXPECT_EQ(run_file("/k(1:1)\n" + std::string(80, 'f') + "\n/C\n").code, 0);
  const Result long_one = run_file("/k(1:1)\n" + std::string(81, 'f') + "\n/C\n");
  EXPECT_EQ(long_one.code, 1102);
  EXPECT_EQ(long_one.message, "パラメータファイルのパラメータ長が長すぎます");
  EXPECT_EQ(run_file("/k(1:1)\r\n" + std::string(29, '\n') + "a\n/C\n").code, 0);
  const Result gap = run_file("/k(1:1)\r\n" + std::string(30, '\n') + "a\n/C\n");
  EXPECT_EQ(gap.code, 1101);
  EXPECT_EQ(gap.message, "パラメータファイルの行数が多すぎます");
  std::string params = "/k(1:1) a /C";
  // "/k(1:1) a /C" is 3 parameters, and the loop adds 26 /R for 29 in all, which passes; one more
  // /R gives 1003.
  for (int i = 3; i < 29; ++i) params += " /R";
  EXPECT_EQ(run_file(params + "\n").code, 0);
  const Result many = run_file(params + " /R\n");
  EXPECT_EQ(many.code, 1003);
  EXPECT_EQ(many.message, "パラメータファイルのパラメータ個数が多すぎます");
  // Two files of 16 parameters hold more than the 30 argument places.
  std::string half = "/k(1:1) a /C";
  // 3 + 13 = 16 parameters a file, so two files make 32.
  for (int i = 3; i < 16; ++i) half += " /R";
  write_file(path("half.txt"), half + "\n");
  EXPECT_EQ(run("/@" + path("half.txt") + " /@" + path("half.txt")).code, 1004);
}

}  // namespace
}  // namespace sorttest
