/*
 * Runs the settings load and save against each INI backend that ProfileBackends returns, so both
 * backends are held to the same file text. Each case gets a scratch program folder named after its
 * backend. LoadSettings fills a core::Settings from the settings file in that folder, and
 * SaveSettings writes the keys back in a fixed order. The cases cover an empty file, round trips
 * of every value, flags that keep unfamiliar text, blank column widths, and values cut at their
 * read size.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include "tests/core/profile_backends.h"
#include "tests/support/test_files.h"
#include "core/names.h"

namespace {

class Settings : public testing::TestWithParam<test::Backend> {
 protected:
  void SetUp() override {
    // The folder name carries the backend's name, so each backend works in a folder of its own.
    dir_ = std::make_unique<test::ScratchFolder>("settings_" + GetParam().name);
    app_dir_ = dir_->path;
    // The scratch path already ends in a separator, so the settings file name is appended
    // directly.
    file_ = app_dir_ + names::kSettingsFile;
  }
  const core::ProfileApi& api() const { return *GetParam().api; }

  std::unique_ptr<test::ScratchFolder> dir_;
  std::string app_dir_;
  core::Settings state_;
  std::string file_;
};

TEST_P(Settings, EmptyFileReadsEmptyAndIsWrittenInKeyOrder) {
  test::WriteFile(file_, "");
  // A stale stamp must be overwritten by the empty value read back, so a key missing from the file
  // still resets its field.
  state_.hdb_stamp = "stale";
  core::LoadSettings(app_dir_, state_, api());
  EXPECT_EQ(state_.hdb_stamp, "");
  EXPECT_EQ(state_.hdb_path, "");
  EXPECT_EQ(state_.version, "");
  ASSERT_TRUE(core::SaveSettings(app_dir_, state_, api()));
  // The expected text fixes the section and key order, and shows that version is written as 2.13
  // although the loaded version was empty.
  EXPECT_EQ(test::ReadFile(file_),
            "[Tovaro_data.ini]\r\nversion=2.13\r\n"
            "[DX_cfm]\r\nHamlog_hdb_dir=\r\nMakeDat=\r\nDX_cfm_disp_flag=\r\n"
            "wkd_cfm_disp_flag=\r\nsave_col_width_flag=\r\nauto_col_width_flag=\r\n"
            "top_of_entity_flag=\r\nentity_search_color=\r\ncol_search_color=\r\n"
            "QSL_Q_moji=\r\nQSL_S_moji=\r\nQSL_L_moji=\r\nDX_cfm_auto_flag=\r\n"
            "hamlog_hdb_dir_FileDateTime_QSO=\r\n");
}

TEST_P(Settings, EveryValueRoundTripsAndDisplayFlagIsAlwaysEmptied) {
  state_.hdb_path = "C:\\ソ\\表\\Hamlog.hdb";
  state_.make_dat.Set(true);
  state_.wkd_cfm_disp_flag = "a";
  state_.save_col_width_flag = "b";
  state_.auto_col_width_flag = "c";
  state_.grid2_col_width_data = "800,800";
  state_.top_of_entity_flag = "d";
  state_.entity_search_color = "e";
  state_.col_search_color = "f";
  state_.qsl_q_moji = "QW";
  state_.qsl_s_moji = "ソ";
  state_.qsl_l_moji = "N";
  state_.auto_flag.Set(true);
  state_.hdb_stamp = "2024/05/01 12:34:56";
  // DX_cfm_disp_flag=1 is in the file beforehand and is never set in state_, yet the save must
  // still leave it empty.
  test::WriteFile(file_, "[DX_cfm]\r\nDX_cfm_disp_flag=1\r\n");
  ASSERT_TRUE(core::SaveSettings(app_dir_, state_, api()));

  core::Settings read;
  core::LoadSettings(app_dir_, read, api());
  EXPECT_EQ(read.version, "2.13");
  // Pointers to members walk every plain string field, so each one is compared after a full save
  // and load.
  for (auto member : {&core::Settings::hdb_path, &core::Settings::wkd_cfm_disp_flag,
                      &core::Settings::save_col_width_flag, &core::Settings::auto_col_width_flag, &core::Settings::grid2_col_width_data,
                      &core::Settings::top_of_entity_flag, &core::Settings::entity_search_color,
                      &core::Settings::col_search_color, &core::Settings::qsl_q_moji,
                      &core::Settings::qsl_s_moji, &core::Settings::qsl_l_moji,
                      &core::Settings::hdb_stamp})
    EXPECT_EQ(read.*member, state_.*member);
  // The two flags are compared as objects, which covers both their on state and their stored text.
  for (auto flag : {&core::Settings::make_dat, &core::Settings::auto_flag}) EXPECT_EQ(read.*flag, state_.*flag);
  EXPECT_NE(test::ReadFile(file_).find("DX_cfm_disp_flag=\r\n"), std::string::npos);
}

// A flag reads "1" as on and anything else as off, and writes back the text
// it read until it is set.
TEST_P(Settings, FlagsKeepTheirTextUntilSet) {
  // Neither "2" nor "yes" is "1", so both flags read as off, while their texts are kept for the
  // save.
  test::WriteFile(file_, "[DX_cfm]\r\nMakeDat=2\r\nDX_cfm_auto_flag=yes\r\n");
  core::LoadSettings(app_dir_, state_, api());
  EXPECT_FALSE(state_.make_dat.on());
  EXPECT_FALSE(state_.auto_flag.on());
  ASSERT_TRUE(core::SaveSettings(app_dir_, state_, api()));
  EXPECT_NE(test::ReadFile(file_).find("MakeDat=2\r\n"), std::string::npos) << test::ReadFile(file_);
  EXPECT_NE(test::ReadFile(file_).find("DX_cfm_auto_flag=yes\r\n"), std::string::npos);

  // Setting a flag replaces the kept text: auto_flag goes from "yes" to "0", and make_dat reloads
  // as on.
  state_.auto_flag.Set(false);
  state_.make_dat.Set(true);
  ASSERT_TRUE(core::SaveSettings(app_dir_, state_, api()));
  core::LoadSettings(app_dir_, state_, api());
  EXPECT_TRUE(state_.make_dat.on());
  EXPECT_NE(test::ReadFile(file_).find("DX_cfm_auto_flag=0\r\n"), std::string::npos);
}

TEST_P(Settings, BlankColumnWidthsAreNotWrittenAndKeepTheStoredOnes) {
  test::WriteFile(file_, "[DX_cfm]\r\ngrid2_col_width_data=1,2,3\r\n");
  // Widths made only of blanks count as blank, so the key is skipped and the reload still returns
  // the stored 1,2,3.
  state_.grid2_col_width_data = "   ";
  core::SaveSettings(app_dir_, state_, api());
  core::LoadSettings(app_dir_, state_, api());
  EXPECT_EQ(state_.grid2_col_width_data, "1,2,3");
}

TEST_P(Settings, ValuesAreCutToTheReadSizeWithoutSplittingACharacter) {
  // "C:\" plus 130 letters is 133 bytes, longer than the 127 bytes the path keeps.
  const std::string long_path = "C:\\" + std::string(130, 'p');
  // A cut at 127 bytes would keep only the lead byte of 表, so the cut drops the character and 126
  // bytes remain.
  const std::string straddling = std::string(126, 'a') + "表";  // 表 takes bytes 127 and 128
  const std::string long_marks(300, 'm');
  test::WriteFile(file_, "[DX_cfm]\r\nHamlog_hdb_dir=" + long_path + "\r\nMakeDat=" + straddling +
                             "\r\nQSL_Q_moji=" + long_marks + "\r\n");
  core::LoadSettings(app_dir_, state_, api());
  EXPECT_EQ(state_.hdb_path, long_path.substr(0, 127));
  EXPECT_EQ(state_.make_dat.StoredText(), std::string(126, 'a'));
  // The QSL marks keep up to 255 of the 300 bytes written.
  EXPECT_EQ(state_.qsl_q_moji, long_marks.substr(0, 255));
}

// Each instantiation is named after its backend, so a failing case reads as portable or system.
INSTANTIATE_TEST_SUITE_P(Backends, Settings, testing::ValuesIn(test::ProfileBackends()),
                         [](const auto& info) { return test::BackendName(info.param); });

}  // namespace
