/*
 * Holds every message text by id and formats one into the caller's buffer. message_text finds a
 * text by a linear search; format_message walks it byte by byte, filling each %d, %s or %ld with
 * the next argument and copying everything through append, which stops at kRankelMessageSize - 1
 * bytes. say, fail and progress all write into the single buffer that set_message_target last
 * gave, and do nothing before it is set. fail also returns its code; progress writes only when
 * job.display is at most 1.
 */
#include "sortlib/result_messages.h"

#include <charconv>
#include <cstring>

#include "sortlib/job.h"
#include "sortlib/rankel.h"
#include "text/sjis.h"

namespace sortlib {
namespace {

// Several ids share one text constant, so the table holds pointers, not copies.
struct Entry {
  int id;
  const char* text;
};

constexpr char kNoMemoryFile[] = "ソートに必要なメモリが不足しています (file area)!!";
constexpr char kNoMemoryKey[] = "ソートに必要なメモリが不足しています (key area)!!";
constexpr char kTooManyParameters[] = "パラメータファイルのパラメータ個数が多すぎます";
constexpr char kOptionRefused[] = "'%s'オプションは指定できません";
constexpr char kKeyNumbers[] = "キー位置またはキー長が誤っています";
constexpr char kKeyOrder[] = "キー別、昇降順指定が誤っています";
constexpr char kTooManyKeys[] = "指定出来るキーの数は'%d'個までです ";
constexpr char kKeyOverlap[] = "キー位置が重複しています";
constexpr char kExtractNumbers[] = "抽出比較位置または抽出比較長が誤っています";
constexpr char kExcludeNumbers[] = "除外比較位置または除外比較長が誤っています";
constexpr char kBeyondLine[] = "比較位置エラー： 比較位置 ＞ 入力長 (%ld line)";

// Searched from the front on each message; texts are Shift-JIS bytes whose placeholders are filled
// in the order they appear.
constexpr Entry kMessages[] = {
    {kMsgBanner, "RANKEL32 テキストファイル ソート Version 1.15"},
    {kMsgSortStarted, "  ソート開始 "},
    {kMsgSortFinished, "  ソート終了 "},
    {kMsgParameterCheck, "ﾊﾟﾗﾒｰﾀ ﾁｪｯｸ"},
    {kMsgMergeStarted, "マージ開始 "},
    {kMsgOutputCount, "出力件数 ...... (%ld 件)"},
    {kMsgReadCount, "  　読込件数 ...... (%ld 件)"},
    {kMsgExtractCount, "  　抽出件数 ...... (%ld 件)"},
    {kMsgWorkFileNotDeleted, "作業ファイルを消去できません"},
    // Command language.
    {1002, "パラメータファイルがオープン出来ません"},
    {1003, kTooManyParameters},
    {1004, kTooManyParameters},
    {1005, "スキップの行数を指定して下さい"},
    {1006, "メモリの確保数を指定して下さい"},
    {1007, "メモリ指定は1024K以下にして下さい"},
    {1008, "キー部メモリの確保数を指定して下さい"},
    {1009, "キー部メモリ指定は1024K以下にして下さい"},
    {1010, "表示抑制指定が誤っています"},
    {1011, "空白置換指定が誤っています"},
    {1012, kOptionRefused},
    {1013, kOptionRefused},
    {1014, "キー指定は省略出来ません"},
    {1015, "入力ファイルが指定されていません"},
    {1016, "ファイル名が長すぎます (max: %d)"},
    {1017, "パラメータの個数が多すぎます (max: %d)"},
    {1101, "パラメータファイルの行数が多すぎます"},
    {1102, "パラメータファイルのパラメータ長が長すぎます"},
    {7000, "  ソート実行中です "},
    // Extraction and exclusion options.
    {1110, "抽出指定が誤っています"},
    {1111, kExtractNumbers},
    {1112, "抽出比較位置の指定が誤っていのす"},
    {1113, kExtractNumbers},
    {1114, "抽出指定は'%d'個までです "},
    {1115, "抽出比較対象が誤っています"},
    {1116, "指定出来る抽出比較文字の桁は'%d'桁までです"},
    {1117, kExtractNumbers},
    {1118, "抽出比較位置に数字以外が指定されています"},
    {1120, "除外指定が誤っています"},
    {1121, kExcludeNumbers},
    {1122, "除外比較位置の指定が誤っています"},
    {1123, kExcludeNumbers},
    {1124, "除外指定は'%d'個までです "},
    {1125, "除外比較対象が誤っています"},
    {1126, "指定出来る除外比較文字の桁は'%d'桁までです "},
    {1127, kExcludeNumbers},
    {1128, "除外比較位置に数字以外が指定されています "},
    {1130, "抽出比較位置に０が指定されました"},
    {1131, "抽出比較長に０が指定されました"},
    {1132, "抽出比較長と抽出比較対象文字の長さが一致しません"},
    {1140, "除外比較位置に０が指定されました"},
    {1141, "除外比較長に０が指定されました"},
    {1142, "除外比較長と除外比較対象文字の長さが一致しません"},
    // Key option.
    {1150, "キー指定が誤っています"},
    {1151, kKeyNumbers},
    {1152, "キー位置の指定が誤っています"},
    {1153, kTooManyKeys},
    {1154, kKeyNumbers},
    {1155, kKeyOrder},
    {1156, kTooManyKeys},
    {1157, kKeyNumbers},
    {1158, kKeyOrder},
    {1159, kKeyNumbers},
    {1160, "キー位置に数字以外が指定されています"},
    {1161, "キー位置に０が指定されました"},
    {1162, "キー長に０が指定されました"},
    {1163, "最大キー長を越えました : 最大%dバイト ＜ 指定されたキー長%dバイト"},
    {1164, kKeyOverlap},
    {1165, kKeyOverlap},
    // Line intake.
    {2101, "一行での最大長を越えました (max: %d)"},
    {2102, "キー長エラー：キー長 ＞ 入力長 (%ld line)"},
    {2103, "キー位置エラー： キー位置 ＞ 入力長 (%ld line)"},
    {2111, "比較位置エラー： 比較位置 ＞ 入力長 (%ld line)\n"},
    {2112, kBeyondLine},
    // Sorting, work files and merge.
    {2001, "入力ファイルがオープン出来ません"},
    {2004, "入力ファイルの読み込みに失敗しました"},
    {2005, "入力または出力のファイル名が作業ファイルの名前と同じです"},
    {2056, "作業ファイルを読めません%s"},
    {2002, kNoMemoryFile},
    {2003, kNoMemoryKey},
    {2051, "マージ用メモリーが確保出来ません"},
    {2054, "出力ファイルをオープンできません"},
    {2055, "入力ファイルをオープンできません%s"},
    {2100, "読込エラー：ファイルサイズ(%ld) > 読込サイズ(%ld)"},
    {3001, "ファイルへの書き込みに失敗しました"},
    {4001, "出力ファイルがオープン出来ません"},
    {4002, "出力ファイルを入力ファイルと置き換えられません"},
    {4201, "作業ファイルがオープンできません "},
    {4202, "作業ファイルの数が多すぎます (max: %d)"},
    {4203, "作業ファイル名が長すぎます (max: %d)"},
    {5001, kNoMemoryFile},
    {5002, kNoMemoryKey},
};

// Null until set_message_target is called; until then every message is dropped.
char* target = nullptr;

// Appends `text` (n bytes) to out[0..used), keeping room for the terminator.
// A text that does not fit is cut on a character boundary and fills the
// buffer: nothing after it is written.
void append(char* out, int& used, const char* text, size_t n) {
  // A used count equal to kRankelMessageSize marks a buffer filled by a cut, so later pieces are
  // dropped instead of landing after its terminator.
  if (used >= kRankelMessageSize) return;
  // One byte always stays for the terminator: with used at 290, room is 292 - 1 - 290 = 1.
  const size_t room = static_cast<size_t>(kRankelMessageSize - 1 - used);
  const bool cut = n > room;
  // The text is cut to at most `room` bytes without splitting a double-byte character, so a
  // two-byte character facing one byte of room is dropped whole.
  if (cut) n = sjis::CutBytes(std::string_view(text, n), room).size();
  std::memcpy(out + used, text, n);
  used += static_cast<int>(n);
  if (cut) {
    out[used] = '\0';
    used = kRankelMessageSize;  // full: nothing more is written
  }
}

}  // namespace

const char* message_text(int id) {
  for (const Entry& e : kMessages)
    if (e.id == id) return e.text;
  // An unknown id gives nullptr, which format_message turns into an empty message.
  return nullptr;
}

void format_message(char* out, int id, std::initializer_list<MessageArg> args) {
  const char* text = message_text(id);
  if (text == nullptr) text = "";
  const MessageArg* arg = args.begin();
  int used = 0;
  for (const char* p = text; *p != '\0';) {
    // Trail bytes of Shift-JIS are 0x40 and above, so '%' is always a character.
    const bool placeholder = p[0] == '%' && (p[1] == 'd' || p[1] == 's' || (p[1] == 'l' && p[2] == 'd'));
    if (!placeholder) {
      append(out, used, p++, 1);
      continue;
    }
    // %ld spans three bytes, %d and %s two; any other '%' is copied as plain text.
    p += p[1] == 'l' ? 3 : 2;
    // A placeholder with no argument left writes nothing in its place.
    if (arg == args.end()) continue;
    // What fills the placeholder follows the argument, not its letter: a number under %s still
    // prints as digits, as fail(2100, {s.input_size, s.read_size}) prints two decimals.
    if (arg->text != nullptr) {
      append(out, used, arg->text, std::strlen(arg->text));
    } else {
      char digits[24];
      // Twenty-four bytes hold any long long in decimal (at most twenty characters with the sign),
      // so to_chars has room.
      auto res = std::to_chars(digits, digits + sizeof digits, arg->number);
      append(out, used, digits, static_cast<size_t>(res.ptr - digits));
    }
    ++arg;
  }
  // After a cut the terminator is already written; otherwise it goes right after the last byte, at
  // index 291 at most.
  if (used < kRankelMessageSize) out[used] = '\0';
}

void set_message_target(char* buffer) { target = buffer; }

void say(int id, std::initializer_list<MessageArg> args) {
  // Every message is formatted from the start of the buffer, so only the last one remains.
  if (target != nullptr) format_message(target, id, args);
}

// The code doubles as the message id; a code with no entry is still returned, with an empty
// message.
int fail(int code, std::initializer_list<MessageArg> args) {
  say(code, args);
  return code;
}

void progress(int id, std::initializer_list<MessageArg> args) {
  // Levels above 1 silence only progress; failures through fail are always written.
  if (job.display <= 1) say(id, args);
}

}  // namespace sortlib
