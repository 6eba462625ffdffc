// Every text Tovaro shows in a message box, in one place. Texts are
// Shift-JIS (the compiler turns these literals into code page 932), and each
// one is written here once; the code that shows a text names it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace msg {

inline std::string Join(std::string_view a, std::string_view b) {
  std::string out(a);
  out += b;
  return out;
}

// Start-up.
inline constexpr const char* kLogbookRunning = "Hamlog.exe を終了させて下さい。";
inline constexpr const char* kSnapshotCopyFailed =
    "データベースのコピーに失敗しました。前回のコピーをそのまま使います。\n";

// Every file Tovaro keeps lives in its program folder; one it may not write
// (read-only, or under Program Files without the rights) would fail later and
// halfway, so the start ends at once and says where to put Tovaro instead.
inline std::string ProgramFolderNotWritable(std::string_view folder) {
  std::string text = "Tovaro のフォルダに書き込めません。\n";
  text += "Tovaro は設定と状態のファイルを自分のフォルダに保存します。";
  text += "Program Files の下や読み取り専用のフォルダではなく、";
  text += "Tovaro 専用のフォルダ（例えば C:\\Tovaro\\）に置いて下さい。\n\nフォルダ: ";
  text += folder;
  return text;
}

// Tovaro in the logbook's own folder would copy the database onto itself and
// append every logged contact to the operator's real log a second time.
inline std::string SnapshotIsDatabase(std::string_view database, std::string_view snapshot) {
  std::string text = "Tovaro のコピー先が Hamlog のデータベースそのものです。\n";
  text += "Tovaro を Hamlog とは別のフォルダに置いて下さい。\n\nデータベース: ";
  text += database;
  text += "\nコピー先: ";
  text += snapshot;
  return text;
}

// The logbook's database is checked before the snapshot is replaced by it:
// a log renamed away, swapped or emptied would otherwise rebuild every
// status from nothing.
inline std::string DatabaseMissing(std::string_view database) {
  std::string text = "Hamlog のデータベースが見つかりません。\n";
  text += "Tovaro のコピーと交信状態はそのまま使います。";
  text += "名前を変えたり移したりした場合は元に戻すか、DX_cfm で選び直して下さい。\n\nデータベース: ";
  text += database;
  return text;
}
namespace detail {
inline std::string AskReplaceSnapshot(std::string text, std::string_view database) {
  text += "\nこのデータベースで Tovaro のコピーを置き換え、交信状態を作り直しますか？\n";
  text += "［いいえ］なら何も置き換えずに DX_cfm を開きます。\n\nデータベース: ";
  text += database;
  return text;
}
}  // namespace detail
inline std::string SnapshotLogShrank(std::string_view database, long long log_records, long long snapshot_records) {
  return detail::AskReplaceSnapshot("Hamlog のデータベースの交信が " + std::to_string(log_records) +
                                        " 件しかありません（Tovaro のコピーは " + std::to_string(snapshot_records) +
                                        " 件）。",
                                    database);
}
inline std::string SnapshotOtherLog(std::string_view database) {
  return detail::AskReplaceSnapshot("Hamlog のデータベースの最初の交信が Tovaro のコピーと違います（別のログです）。",
                                    database);
}
inline std::string SnapshotLogUnreadable(std::string_view database) {
  return detail::AskReplaceSnapshot("Hamlog のデータベースを読み込めません（ログではないか、壊れています）。",
                                    database);
}

// The builder: a database chosen in a folder without the logbook's master
// file can never be built in this window.
inline constexpr const char* kHostMasterMissing =
    "Hamlog.mst のないフォルダが選ばれたため開始できません。DX_cfm を開き直して下さい。";

// The logbook's libraries.
inline std::string LibraryMissing(std::string_view dll) {
  return Join(dll, " が見つかりません。Hamlog のフォルダを確認して下さい。");
}
inline std::string LibraryCallsMissing(std::string_view names) {
  return Join("Hamlog のライブラリに次の関数がありません:", names);
}

// The sort engine.
inline std::string EngineMissing(unsigned long error) {
  return "RANKEL32.DLL が見つかりません（エラー " + std::to_string(error) + "）";
}
inline constexpr const char* kEngineEntryMissing = "RANKEL32.DLL に rankel がありません";
inline std::string EngineNotLoadable(std::string_view why) { return Join("RANKEL32.DLL を読み込めません。", why); }
inline std::string SortFailed(std::string_view list, int code, std::string_view engine_message) {
  return Join(list, " の並べ替えに失敗しました（結果コード " + std::to_string(code) + "）\r\n") +
         std::string(engine_message);
}

// Files.
inline std::string Missing(std::string_view path) { return Join(path, " がありません"); }
inline std::string CannotCreate(std::string_view path) { return Join(path, " を作成できません"); }
inline std::string CannotWrite(std::string_view path) { return Join(path, " を書き込めません"); }
inline constexpr const char* kNoDatabase =
    "データベースが設定されていません。Tovaro.ini の Hamlog_hdb_dir を確認して下さい。";
inline std::string DatabaseUnreadable(std::string_view path) {
  return Join(path, " を読み込めません（ログのデータベースではないか、壊れています）");
}
inline std::string RecordUnreadable(std::string_view path, long record) {
  return Join(path, " の " + std::to_string(record) + " 件目を読み込めません");
}
// A record the logbook stored that could not be appended to the snapshot
// (a full disk): the next record stored appends it and those after it.
inline std::string SnapshotAppendFailed(std::string_view snapshot) {
  return Join(snapshot, " に追記できません。空き容量を確認して下さい。次の登録で続きから追記します。");
}
inline std::string CannotRead(std::string_view path) { return Join(path, " を読み込めません"); }
inline std::string MasterUnusable(std::string_view path) {
  return Join(path, " に使える行がありません（空のファイルか、行末が CR LF または LF ではありません）");
}
inline std::string MasterLineRefused(std::string_view path, long line) {
  return Join(path, " の " + std::to_string(line) + " 行目のコードが使えません（空か、制御文字か \" を含んでいます）");
}
inline std::string TooManyLines(std::string_view path, std::size_t capacity) {
  return Join(path, " の行数が多すぎます（最大 " + std::to_string(capacity) + " 行）");
}

// The country-file conversion and its help text.
inline std::string CtyHelpMissing(std::string_view help_path) { return Join(help_path, "　がありません！"); }
// A copy that could not be read or whose list could not be written: its
// list is left as it was.
inline std::string CtyCopyNotConverted(std::string_view dat_path, std::string_view csv_path) {
  return Join(dat_path, " を変換できませんでした。") + Join(csv_path, " は以前のまま残っています。");
}
// A copy read whole that gave no exact call (empty, NUL bytes, not a country
// file): an empty list would hide the calls an earlier copy gave.
inline std::string CtyCopyWithoutExactCalls(std::string_view dat_path, std::string_view csv_path) {
  return Join(dat_path, " から完全一致のコール（=で始まるもの）が一つも取れませんでした（空か、国ファイルではありません）。") +
         Join(csv_path, " は以前のまま残っています。");
}
// No copy under a name the conversion takes: the rule for the name, so that
// a copy named otherwise (by year and month, say) is seen to be passed over.
// Short enough for the editor's one-line status line.
inline std::string NoCtyCopy(int oldest, int newest) {
  return "cty_dat\\dat に ctyN.dat（N = " + std::to_string(oldest) + "-" + std::to_string(newest) +
         "）がありません";
}

// An editor whose table cannot be written: the operator chooses between
// keeping the editor open with its entries and discarding them.
inline std::string TableNotWritten(std::string_view path) {
  return CannotWrite(path) +
         "。\n編集した内容を捨ててウィンドウを閉じますか？\n［いいえ］なら開いたままにします（編集した内容は残ります）。";
}

// Status lines of the editors.
inline constexpr const char* kConversionDone = "変 換 完 了";
inline constexpr const char* kConversionFailed = "変 換 失 敗";
inline constexpr const char* kRegistered = "登 録 完 了";
inline constexpr const char* kDeleted = "削 除 完 了";
// The DX editor's fetch that found no entity: none of the exact-call lists
// the conversion makes lies where the fetch looks, or no source knows the call.
inline constexpr const char* kNoExactCallLists = "見つかりません：cty_dat\\csv に ctyN.csv がありません";
inline std::string EntityNotFound(std::string_view call) { return Join(call, "：エンティティが見つかりません"); }
inline std::string BeyondLookup(std::size_t count, std::size_t looked_up) {
  return "登録 " + std::to_string(count) + " 件：照合されるのは先頭の " + std::to_string(looked_up) + " 件だけです";
}

// The operator's mode texts: a text claimed by two groups is refused alone,
// one line each, and the rest of the section counts.
inline std::string ModeGroupConflict(std::string_view text, std::string_view group,
                                     std::string_view other_group) {
  std::string out = "Tovaro.ini の [Mode_groups] のモード「";
  out += text;
  out += "」が ";
  out += group;
  out += " と ";
  out += other_group;
  out += " の両方にあります。";
  return out;
}
inline constexpr const char* kModeGroupsRestCount =
    "これらのモードは [Mode_groups] から除き、ほかのモードを数えて続けます。";

// The verdict beside the main window's grid on the entry being typed: what
// storing it would bring.
inline constexpr const char* kVerdictNewEntity = "新エンティティ";
inline constexpr const char* kVerdictNewBand = "新バンド";
inline constexpr const char* kVerdictNewMode = "新モード";
inline constexpr const char* kVerdictUnconfirmed = "未確認";

// The summary window: its choices, headings and status line.
// Every band, every mode group: a choice of the summary window and the
// contacts window's caption alike.
inline constexpr const char* kAllModes = "全モード";
inline constexpr const char* kAllBands = "全バンド";
inline constexpr const char* kModeChoiceLabel = "モード";
inline constexpr const char* kBandChoiceLabel = "バンド";
inline constexpr const char* kExportNeeded = "CSV 出力";
inline constexpr const char* kCountsHeading = "交信・確認の数";
inline constexpr const char* kCountHeadings[] = {"バンド", "DX 交信", "DX 確認", "JA 交信", "JA 確認"};
inline constexpr const char* kNeededHeadings[] = {"種別", "コード", "プリフィックス", "名称", "交信した局"};
inline std::string NewHeading(std::size_t count) { return "未交信（" + std::to_string(count) + "）"; }
inline std::string ToConfirmHeading(std::size_t count) {
  return "未確認（" + std::to_string(count) + "）：交信した局に QSL を";
}
inline std::string NeededWritten(std::string_view path) { return Join(path, " に書き出しました"); }
// The contacts window: the contacts behind a cell of a status grid.
inline constexpr const char* kContactsCaption = "交信一覧";
// "交信一覧 - 776A Australia - 14 MHz CW": who, the band, the mode group.
inline std::string ContactsCaption(std::string_view who, std::string_view band, std::string_view mode) {
  std::string out = kContactsCaption;
  out += " - ";
  out += who;
  out += " - ";
  out += band;
  out += " ";
  out += mode;
  return out;
}
// The list's columns: date, time, call, frequency, mode, QSL marks, whether
// the contact counts (not left out by the skip marks), whether it is confirmed.
inline constexpr const char* kContactHeadings[] = {"日付", "時刻", "コール", "周波数",
                                                   "モード", "QSL", "カウント", "確認"};
inline constexpr const char* kContactYes = "はい";
inline constexpr const char* kContactNo = "いいえ";
inline std::string ContactsCounted(std::size_t listed, std::size_t counted, std::size_t confirmed) {
  return std::to_string(listed) + " 件（カウント " + std::to_string(counted) + " 件、確認 " +
         std::to_string(confirmed) + " 件）";
}
// A status grid cell's default action for screen readers.
inline constexpr const char* kOpenContactsAction = "交信一覧を開く";

}  // namespace msg
