// Tovaro.exe and the substitute logbook (Hamlogw.exe) as processes, in a
// program folder of their own: what the tests of the main window's link to the
// logbook share. They drive both windows as a person would and read their
// state from outside.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/forms/tovaro_form_ids.h"
#include "core/names.h"
#include "core/vocabulary.h"
#include "substitute/database.h"
#include "substitute/hamlogw_ids.h"
#include "tests/app/program_folder.h"
#include "tests/support/test_files.h"
#include "tests/support/logbook_records.h"
#include "tools/drive/window_drive.h"

namespace test {

using namespace tovaro_form;

inline constexpr const char* kAustralia = "776A";
inline constexpr int kCw = 1, kSsb = 2;

// The window tests' tools, from the library that drives other programs.
using drive::Process;
using drive::WaitFor;
inline std::string TextOf(HWND window, int id) { return drive::ChildText(window, id); }

class MainWindowLink : public testing::Test {
 protected:
  MainWindowLink() : root_("app_link") {
    app_ = root_.path + "トバロ\\";
    test::MakeDir(app_);
    // The build puts the shipped masters beside the programs.
    InstallTovaro(app_);
    log_ = root_.path + "Hamlog.hdb";
    test::WriteFile(app_ + "Tovaro.ini",
                    "[DX_cfm]\r\nHamlog_hdb_dir=" + log_ + "\r\nDX_cfm_auto_flag=0\r\n");
  }

  void WriteLog() {
    hamlog::LogWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(log_, &error)) << error;
    ASSERT_TRUE(writer.add(test::Qso("VK2AAA", "14.025", "CW", "J *"), &error)) << error;
    ASSERT_TRUE(writer.add(test::Qso("VK3BBB", "7.010", "SSB", "J  "), &error)) << error;
    ASSERT_TRUE(writer.finish(&error)) << error;
  }

  void Type(int field, const std::string& text) {
    SendMessageA(GetDlgItem(logbook_, hamlogw::kFieldEditBase + field), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(text.c_str()));
  }

  void SetAutoFlag(const std::string& flag) {
    test::WriteFile(app_ + "Tovaro.ini", "[DX_cfm]\r\nHamlog_hdb_dir=" + log_ + "\r\nDX_cfm_auto_flag=" + flag +
                                             "\r\n");
  }

  void StartTovaro() {
    ASSERT_TRUE(tovaro_.Start("\"" + app_ + "Tovaro.exe\""));
    ASSERT_NO_FATAL_FAILURE(WaitForMainWindow());
  }

  void WaitForMainWindow() {
    ASSERT_TRUE(WaitFor([&] { return (main_ = FindWindowA(names::kFormWindowClass, kCaption)) != nullptr; }));
    // Shown only once its load, settings write included, is done.
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(main_) != FALSE; }));
  }

  // `switches`: the substitute logbook's test-only ways of answering.
  void StartLogbook(const std::string& switches = "") {
    ASSERT_TRUE(
        hamlogw_.Start("\"" + drive::ProgramFolder() + "Hamlogw.exe\" \"" + log_ + "\" " + switches));
    ASSERT_TRUE(WaitFor([&] { return (logbook_ = FindWindowA(hamlogw::kWindowClass, nullptr)) != nullptr; }));
    // Its form is ready once the window is shown with its store button.
    ASSERT_TRUE(WaitFor([&] {
      return IsWindowVisible(logbook_) && GetDlgItem(logbook_, hamlogw::kStoreButton) != nullptr;
    }));
  }

  // A poll has reached the main window once it shows the log's record count.
  void WaitForCount(const std::string& count) {
    ASSERT_TRUE(WaitFor([&] { return TextOf(main_, kLabel2) == count; }))
        << "no poll showed " << count << "; shown: " << TextOf(main_, kLabel2);
  }

  // Tovaro first (it refuses to start beside a logbook window), then the
  // logbook; the first poll shows the log's record count.
  void StartBothAndAttach(const std::string& logbook_switches = "") {
    WriteLog();
    ASSERT_NO_FATAL_FAILURE(StartTovaro());
    ASSERT_NO_FATAL_FAILURE(StartLogbook(logbook_switches));
    ASSERT_NO_FATAL_FAILURE(WaitForCount("2"));
  }

  // The logbook program beside the log, where Tovaro starts it from.
  void PutLogbookBesideTheLog() {
    InstallLogbook(root_.path);
  }

  void TypeEntry(const char* call, const char* freq, const char* mode, const char* code) {
    Type(1, call);
    Type(6, freq);
    Type(7, mode);
    Type(8, code);
  }
  void Store() { SendMessageA(GetDlgItem(logbook_, hamlogw::kStoreButton), BM_CLICK, 0, 0); }

  HWND Grid() { return GetDlgItem(main_, kMSFlexGrid1); }
  LRESULT Cell(unsigned query, int row, int col) { return SendMessageA(Grid(), query, row, col); }
  // A cell's text as a screen reader gets it: the current cell's, as the
  // control's text.
  std::string CellText(int row, int col) {
    if (SendMessageA(Grid(), kGridSelectCell, row, col) != 1) return "<outside>";
    char text[64] = "";
    SendMessageA(Grid(), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
  }

  std::string Snapshot() const { return app_ + "Hamlog.hdb"; }
  hamlog::Record SnapshotRecord(int32_t number) const {
    hamlog::Record found;
    hamlog::for_each_record(Snapshot(), [&](int32_t n, const hamlog::Record& r) {
      if (n == number) found = r;
    });
    return found;
  }

  // One cell of a status file's row: `leading` fields (code, prefix, name)
  // come before the band-and-mode cells.
  std::string StatusCell(const char* file, const std::string& code, int leading, int band, int mode) {
    std::string status = test::ReadFile(app_ + file);
    std::string start = code + std::string(code.size() < 6 ? 6 - code.size() : 0, ' ') + ",";
    std::size_t row = status.rfind("\n" + start);
    row = row == std::string::npos ? (status.rfind(start, 0) == 0 ? 0 : std::string::npos) : row + 1;
    if (row == std::string::npos) return "<no row>";
    std::string line = status.substr(row, status.find("\r\n", row) - row);
    std::size_t at = 0;
    for (int comma = 0; comma < leading + (band - 1) * 6 + (mode - 1); ++comma) at = line.find(',', at) + 1;
    return line.substr(at, 1);
  }

  test::ScratchFolder root_;
  std::string app_, log_;
  Process tovaro_, hamlogw_;
  HWND main_ = nullptr, logbook_ = nullptr;
};

}  // namespace test
