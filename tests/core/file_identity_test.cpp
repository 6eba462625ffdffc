// Where the logbook's libraries are looked for, and the guard that keeps
// Tovaro from writing the logbook's database through its snapshot path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library_search.h"
#include "core/snapshot_guard.h"
#include "tests/support/other_names.h"
#include "tests/support/test_files.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// One expectation for host::LibraryPlaces: a label printed on failure, Tovaro's folder, the
// configured database path, and the full ordered list of paths the call must return.
struct PlacesCase {
  const char* what;
  const char* program;
  const char* database;
  std::vector<std::string> places;
};

TEST(LibraryPlaces, TovarosFolderThenTheLogbooksThenTheSystemsSearch) {
  // Each case pins a rule. A trailing backslash on the folder is not doubled. The database's
  // folder is dropped when it is empty, has no folder, or is Tovaro's folder in another letter
  // case. The bare file name always comes last.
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
  // Comparing whole vectors checks order and that no place repeats, not just membership.
  for (const PlacesCase& c : cases)
    EXPECT_EQ(host::LibraryPlaces(c.program, c.database, "Hamlog50.dll"), c.places) << c.what;
}

// The guard compares files, not names: another spelling, a link, another
// drive letter or the short name of the database is the database; two files
// it cannot identify (both missing) are not one, unless named alike.
TEST(SnapshotGuard, NeverTheDatabaseByAnyName) {
  test::ScratchFolder root("guard");
#if defined(_WIN32)
  const char separator = '\\';
#else
  const char separator = '/';
#endif
  // Both folders end in the separator so file names append directly. The log folder's name has
  // spaces and is long, so Windows can give it a distinct short name.
  const std::string log = root.path + "log folder with a long name" + separator, app = root.path + "app" + separator;
  ASSERT_TRUE(test::MakeDir(log));
  ASSERT_TRUE(test::MakeDir(app));
  // The two files share a name but are different files, so the first case must stay writable.
  test::WriteFile(log + "Hamlog.hdb", "log");
  test::WriteFile(app + "Hamlog.hdb", "snapshot");

  struct Case {
    std::string what, snapshot, database;
    bool writable;
  };
  // Only an empty snapshot path or a snapshot that is the database blocks writing. An empty or
  // missing database does not. Two missing files count as one only under the same path.
  std::vector<Case> cases = {
      {"a file of its own", app + "Hamlog.hdb", log + "Hamlog.hdb", true},
      {"no database configured", app + "Hamlog.hdb", "", true},
      {"no snapshot path", "", log + "Hamlog.hdb", false},
      {"the same path", log + "Hamlog.hdb", log + "Hamlog.hdb", false},
      {"spelt with a dot folder", log + "." + separator + "Hamlog.hdb", log + "Hamlog.hdb", false},
      {"both missing", app + "Gone.hdb", log + "Missing.hdb", true},
      {"both missing, the same path", log + "Missing.hdb", log + "Missing.hdb", false},
      {"the database missing", app + "Hamlog.hdb", log + "Missing.hdb", true},
  };
#if defined(_WIN32)
  // A hard link is the same file under another path, so only comparing file identity catches it.
  ASSERT_TRUE(CreateHardLinkA((app + "hard.hdb").c_str(), (log + "Hamlog.hdb").c_str(), nullptr));
  cases.push_back({"a hard link to it", app + "hard.hdb", log + "Hamlog.hdb", false});
  cases.push_back({"in other letter case", log + "HAMLOG.HDB", log + "Hamlog.hdb", false});
  // The drive Z: and short-name cases are added only when their helpers return a path, so the test
  // still runs where neither exists.
  if (const std::string z = test::ByDriveZ(log + "Hamlog.hdb"); !z.empty())
    cases.push_back({"by drive Z:", z, log + "Hamlog.hdb", false});
  if (const std::string short_name = test::ShortName(log + "Hamlog.hdb"); !short_name.empty())
    cases.push_back({"by its short name", short_name, log + "Hamlog.hdb", false});
#else
  ASSERT_EQ(symlink((log + "Hamlog.hdb").c_str(), (app + "linked.hdb").c_str()), 0);
  ASSERT_EQ(link((log + "Hamlog.hdb").c_str(), (app + "hard.hdb").c_str()), 0);
  // This links the folder, not the file, so the guard must resolve links in parent folders too.
  ASSERT_EQ(symlink(log.c_str(), (root.path + "log2").c_str()), 0);
  cases.push_back({"a symbolic link to it", app + "linked.hdb", log + "Hamlog.hdb", false});
  cases.push_back({"a hard link to it", app + "hard.hdb", log + "Hamlog.hdb", false});
  cases.push_back({"its folder reached through a link", root.path + "log2/Hamlog.hdb", log + "Hamlog.hdb", false});
#endif
  // Every case runs against the real file system, never a fake.
  for (const Case& c : cases) {
    EXPECT_EQ(core::SnapshotWritable(core::PlatformFileSystem(), c.snapshot, c.database), c.writable) << c.what;
  }
}

}  // namespace
