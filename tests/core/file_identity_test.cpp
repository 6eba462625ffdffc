// Where the logbook's libraries are looked for, and the guard that keeps
// Tovaro from writing the logbook's database through its snapshot path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library_search.h"
#include "core/snapshot_guard.h"
#include "tests/support/test_files.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

struct PlacesCase {
  const char* what;
  const char* program;
  const char* database;
  std::vector<std::string> places;
};

TEST(LibraryPlaces, TovarosFolderThenTheLogbooksThenTheSystemsSearch) {
  const std::vector<PlacesCase> cases = {
      {"both folders", "C:\\Tovaro", "D:\\Hamlog\\Hamlog.hdb",
       {"C:\\Tovaro\\Hamlog50.dll", "D:\\Hamlog\\Hamlog50.dll", "Hamlog50.dll"}},
      {"folder given with its backslash", "C:\\Tovaro\\", "D:\\Hamlog\\Hamlog.hdb",
       {"C:\\Tovaro\\Hamlog50.dll", "D:\\Hamlog\\Hamlog50.dll", "Hamlog50.dll"}},
      {"no database yet", "C:\\Tovaro", "", {"C:\\Tovaro\\Hamlog50.dll", "Hamlog50.dll"}},
      {"database in Tovaro's folder, other case", "C:\\Tovaro", "c:\\TOVARO\\Hamlog.hdb",
       {"C:\\Tovaro\\Hamlog50.dll", "Hamlog50.dll"}},
      {"database without a folder", "C:\\Tovaro", "Hamlog.hdb", {"C:\\Tovaro\\Hamlog50.dll", "Hamlog50.dll"}},
      // "表" is 0x95 0x5C: its second byte is no separator.
      {"Japanese folder names", "C:\\ソ表", "D:\\ログ表\\Hamlog.hdb",
       {"C:\\ソ表\\Hamlog50.dll", "D:\\ログ表\\Hamlog50.dll", "Hamlog50.dll"}},
  };
  for (const PlacesCase& c : cases)
    EXPECT_EQ(host::LibraryPlaces(c.program, c.database, "Hamlog50.dll"), c.places) << c.what;
}

#if !defined(_WIN32)
// Natively paths are the system's: the guard sees through another spelling
// and through links to the same file.
TEST(SnapshotGuard, NeverTheDatabaseByAnyName) {
  test::ScratchFolder root("guard");
  const std::string log = root.path + "log/", app = root.path + "app/";
  ASSERT_TRUE(test::MakeDir(log));
  ASSERT_TRUE(test::MakeDir(app));
  test::WriteFile(log + "Hamlog.hdb", "log");
  test::WriteFile(app + "Hamlog.hdb", "snapshot");
  ASSERT_EQ(symlink((log + "Hamlog.hdb").c_str(), (app + "linked.hdb").c_str()), 0);
  ASSERT_EQ(link((log + "Hamlog.hdb").c_str(), (app + "hard.hdb").c_str()), 0);
  ASSERT_EQ(symlink(log.c_str(), (root.path + "log2").c_str()), 0);

  struct Case {
    const char* what;
    std::string snapshot, database;
    bool writable;
  };
  const std::vector<Case> cases = {
      {"a file of its own", app + "Hamlog.hdb", log + "Hamlog.hdb", true},
      {"no database configured", app + "Hamlog.hdb", "", true},
      {"no snapshot path", "", log + "Hamlog.hdb", false},
      {"the same path", log + "Hamlog.hdb", log + "Hamlog.hdb", false},
      {"spelt with a dot folder", log + "./Hamlog.hdb", log + "Hamlog.hdb", false},
      {"a symbolic link to it", app + "linked.hdb", log + "Hamlog.hdb", false},
      {"a hard link to it", app + "hard.hdb", log + "Hamlog.hdb", false},
      {"its folder reached through a link", root.path + "log2/Hamlog.hdb", log + "Hamlog.hdb", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::SnapshotWritable(core::PlatformFileSystem(), c.snapshot, c.database), c.writable) << c.what;
  }
}
#endif

}  // namespace
