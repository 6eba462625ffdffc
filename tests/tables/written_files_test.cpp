// Every file the program writes whole goes through the one safe writer: a
// link (hard or symbolic) found under the file's name, or under the name it
// is first written as, is replaced or removed, never written through; a
// folder there makes the write fail and stays. One table of the names, each
// with the operation of the program that writes it. Native only: links are
// made with the system's own calls.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "confirm/build.h"
#include "confirm/needed_calls.h"
#include "confirm/summary.h"
#include "core/file_system.h"
#include "core/link_state.h"
#include "core/settings.h"
#include "tables/special_table.h"
#include "tests/confirm/support.h"

namespace confirm_test {
namespace {

constexpr const char* kVictimText = "not Tovaro's\r\n";

enum class Obstacle { kHardLink, kSymbolicLink, kHardLinkAtNew, kSymbolicLinkAtNew, kFolder };

struct Writer {
  const char* name;  // in the program folder
  std::function<bool(Harness&, const std::string& app_dir)> write;
};

bool Build(Harness& h, const std::string&) { return confirm::BuildConfirmationLists(h.ctx); }

const Writer kWriters[] = {
    {"Tovaro_summary.txt",
     [](Harness& h, const std::string& app_dir) {
       return confirm::WriteSummaryReport(app_dir, h.tables, hostlink::Entry{});
     }},
    {"Needed.csv",
     [](Harness&, const std::string& app_dir) {
       return confirm::WriteNeededExport(core::PlatformFileSystem(), app_dir + "Needed.csv",
                                         {"kind,code,prefix,name,need,band,mode,calls"});
     }},
    {"Call_set_DX.txt",
     [](Harness&, const std::string& app_dir) {
       return tables::WriteTableFile(core::PlatformFileSystem(), vocab::EntityKind::kDx, app_dir + "Call_set_DX.txt",
                                     {{"VK9XX", "35", "VK9X", "Christmas I."}});
     }},
    {"Call_set_JA.txt",
     [](Harness&, const std::string& app_dir) {
       return tables::WriteTableFile(core::PlatformFileSystem(), vocab::EntityKind::kJa, app_dir + "Call_set_JA.txt",
                                     {{"JA1AB", "", "", ""}});
     }},
    {"Tovaro.ini",  // natively through the portable profile writer, which tovaro-cli uses
     [](Harness& h, const std::string& app_dir) { return core::SaveSettings(app_dir, h.settings); }},
    {"DX_cfm_01.csv", &Build},
    {"JA_cfm_01.csv", &Build},
    {"DX_cfm_03.csv", &Build},
    {"JA_cfm_03.csv", &Build},
    {"DX_qsos.csv", &Build},
    {"JA_qsos.csv", &Build},
};

bool IsPlainFile(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

TEST(WrittenFiles, NoFileIsWrittenThroughALinkAndAFolderStays) {
  const struct {
    const char* what;
    Obstacle obstacle;
  } kObstacles[] = {{"hard link", Obstacle::kHardLink},
                    {"symbolic link", Obstacle::kSymbolicLink},
                    {"hard link at .new", Obstacle::kHardLinkAtNew},
                    {"symbolic link at .new", Obstacle::kSymbolicLinkAtNew},
                    {"folder", Obstacle::kFolder}};
  for (const Writer& writer : kWriters) {
    for (const auto& o : kObstacles) {
      SCOPED_TRACE(std::string(writer.name) + ", " + o.what);
      ScratchFolder root;
      const std::string app_dir = root.path + "app/";
      test::MakeDir(app_dir);
      const std::string victim = root.path + "victim.txt";
      WriteFile(victim, kVictimText);
      CopyFixture("DX_cfm.mas", app_dir);
      CopyFixture("JA_cfm.mas", app_dir);
      Harness h{app_dir};
      h.ctx.load_settings = [](core::Settings& s) { s.qsl_s_moji = "N"; };
      SetLog(FixtureLog());

      const std::string path = app_dir + writer.name;
      const std::string at_new = path + ".new";
      switch (o.obstacle) {
        case Obstacle::kHardLink: ASSERT_EQ(link(victim.c_str(), path.c_str()), 0); break;
        case Obstacle::kSymbolicLink: ASSERT_EQ(symlink(victim.c_str(), path.c_str()), 0); break;
        case Obstacle::kHardLinkAtNew: ASSERT_EQ(link(victim.c_str(), at_new.c_str()), 0); break;
        case Obstacle::kSymbolicLinkAtNew: ASSERT_EQ(symlink(victim.c_str(), at_new.c_str()), 0); break;
        case Obstacle::kFolder: ASSERT_TRUE(test::MakeDir(path)); break;
      }
      const bool written = writer.write(h, app_dir);
      EXPECT_EQ(ReadFile(victim), kVictimText) << "written through";
      if (o.obstacle == Obstacle::kFolder) {
        // (The status files' pair may keep its second new file, to be put in
        // place at the next start.)
        EXPECT_FALSE(written);
        EXPECT_TRUE(core::PlatformFileSystem().IsFolder(path));
      } else {
        EXPECT_TRUE(written);
        EXPECT_FALSE(core::PlatformFileSystem().PathExists(at_new)) << "left behind";
        // A file the build keeps is there as a file of its own; its work files go at the end.
        const bool kept = Exists(path) || core::PlatformFileSystem().PathExists(path);
        if (kept) {
          EXPECT_TRUE(IsPlainFile(path));
        }
      }
    }
  }
}

}  // namespace
}  // namespace confirm_test
