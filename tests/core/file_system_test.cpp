// The file system's table: the platform's own operations where their rules
// are the point (what a plain-file open and a new-file create refuse), and
// the snapshot copy over a table whose copies or moves fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/file_patterns.h"
#include "core/file_system.h"
#include "core/messages.h"
#include "core/snapshot_copy.h"
#include "core/snapshot_refresh.h"
#include "tests/support/test_files.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const core::FileSystem& Files() { return core::PlatformFileSystem(); }

// The platform's table with the `fail_at`-th copy or move failing (never
// when 0).
struct FailingStep : core::PlatformFiles {
  int copy_fails_at = 0, move_fails_at = 0;
  mutable int copies = 0, moves = 0;
  bool CopyToNewFile(const std::string& from, const std::string& to) const override {
    return ++copies != copy_fails_at && core::PlatformFiles::CopyToNewFile(from, to);
  }
  bool MoveFileOver(const std::string& from, const std::string& to) const override {
    return ++moves != move_fails_at && core::PlatformFiles::MoveFileOver(from, to);
  }
};

std::vector<std::string> WorkFilesIn(const std::string& dir) {
  std::vector<std::string> found;
  for (const std::string& name : Files().ListFileNames(dir))
    if (core::NameMatches(name, "Tovaro_snapshot_?.tmp")) found.push_back(name);
  return found;
}

// Whichever copy fails, the snapshot is the old one whole and no work file
// stays; a failed move names its target and leaves no work file either.
TEST(SnapshotCopy, AFailedStepLeavesNoWorkFile) {
  struct Case {
    int copy_fails_at, move_fails_at;
    bool old_snapshot_whole;
  } cases[] = {{0, 0, false}, {1, 0, true}, {5, 0, true}, {8, 0, true}, {0, 1, true}, {0, 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "copy " << c.copy_fails_at << ", move " << c.move_fails_at);
    test::ScratchFolder log("log"), app("app");
    core::SnapshotPlan plan;
    for (std::size_t i = 0; i < core::kSnapshotFileCount; ++i) {
      plan.sources[i] = log.file("f" + std::to_string(i));
      plan.targets[i] = app.file("f" + std::to_string(i));
      test::WriteFile(plan.sources[i], "new " + std::to_string(i));
      test::WriteFile(plan.targets[i], "old " + std::to_string(i));
    }
    FailingStep files;
    files.copy_fails_at = c.copy_fails_at;
    files.move_fails_at = c.move_fails_at;
    const std::string named = c.copy_fails_at   ? plan.sources[c.copy_fails_at - 1]
                              : c.move_fails_at ? plan.targets[c.move_fails_at - 1]
                                                : "";
    const std::string failed = core::CopySnapshot(files, app.path, plan);
    EXPECT_EQ(failed, named);
    EXPECT_EQ(WorkFilesIn(app.path), std::vector<std::string>{});
    for (std::size_t i = 0; i < core::kSnapshotFileCount; ++i) {
      const std::string now = test::ReadFile(plan.targets[i]);
      if (c.old_snapshot_whole) {
        EXPECT_EQ(now, "old " + std::to_string(i)) << i;
      }
      if (failed.empty()) {
        EXPECT_EQ(now, "new " + std::to_string(i)) << i;
      }
    }
  }
}

// The one snapshot refresh of the start-up and the builder's hand-over: the
// database itself is never its snapshot, and a copy that fails is said and
// forgets the stamp, so the next start tries again.
TEST(SnapshotRefresh, RefusesTheDatabaseItselfAndForgetsTheStampOfAFailedCopy) {
  test::ScratchFolder log("log"), app("app");
  std::vector<std::string> said;
  const core::SayText say = [&](const std::string& text) { said.push_back(text); };
  core::SnapshotPaths paths{app.path};
  core::SnapshotPlan plan;
  // The logbook's form of a path: folder and name split at a backslash.
  ASSERT_TRUE(test::MakeDir(log.file("sub")));
  const std::string database = log.file("sub\\Hamlog.hdb"), snapshot = app.file("Hamlog.hdb");
  test::WriteFile(database, "own");

  // The snapshot's place is the database itself, reached by a second name.
  std::filesystem::create_hard_link(database, snapshot);
  EXPECT_FALSE(core::AimSnapshot(Files(), paths, database, say, plan));
  EXPECT_EQ(said, std::vector<std::string>{msg::SnapshotIsDatabase(database, snapshot)});
  std::filesystem::remove(snapshot);

  said.clear();
  ASSERT_TRUE(core::AimSnapshot(Files(), paths, database, say, plan));
  EXPECT_EQ(paths.snapshot_hdb, snapshot);
  EXPECT_EQ(said, std::vector<std::string>{});
  for (const std::string& source : plan.sources) test::WriteFile(source, "log");

  core::Settings settings;
  settings.hdb_stamp = "stamp";
  FailingStep failing;
  failing.copy_fails_at = 2;
  EXPECT_FALSE(core::ReplaceSnapshot(failing, app.path, plan, settings, say));
  EXPECT_EQ(said, std::vector<std::string>{msg::kSnapshotCopyFailed + plan.sources[1]});
  EXPECT_EQ(settings.hdb_stamp, "");
  EXPECT_EQ(test::ReadFile(snapshot), "<missing>");

  said.clear();
  settings.hdb_stamp = "stamp";
  EXPECT_TRUE(core::ReplaceSnapshot(Files(), app.path, plan, settings, say));
  EXPECT_EQ(said, std::vector<std::string>{});
  EXPECT_EQ(settings.hdb_stamp, "stamp");
  EXPECT_EQ(test::ReadFile(snapshot), "log");
}

// A new file is made only where nothing is: a file already there (kept as
// it was) and a folder are refused, on every system.
TEST(PlatformFiles, ANewFileIsMadeOnlyWhereNothingIs) {
  test::ScratchFolder dir("new_files");
  test::WriteFile(dir.file("plain"), "x");
  ASSERT_TRUE(test::MakeDir(dir.file("folder")));
  struct Case {
    const char* name;
    bool creates;
  } cases[] = {{"plain", false}, {"folder", false}, {"nothing", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::FILE* created = Files().OpenNewFile(dir.file(c.name));
    EXPECT_EQ(created != nullptr, c.creates);
    if (created) {
      std::fputs("new", created);
      std::fclose(created);
    }
  }
  EXPECT_EQ(test::ReadFile(dir.file("plain")), "x") << "written over";
  EXPECT_TRUE(Files().IsFolder(dir.file("folder")));
  EXPECT_EQ(test::ReadFile(dir.file("nothing")), "new");
}

// A copy, like a new file, is made only where nothing is: what lies under
// its name (a file, a folder, a link) keeps what it held, and a failed copy
// leaves nothing behind.
TEST(PlatformFiles, ACopyIsMadeOnlyWhereNothingIs) {
  test::ScratchFolder dir("copies");
  test::WriteFile(dir.file("source"), std::string(200000, 'q'));
  test::WriteFile(dir.file("plain"), "x");
  ASSERT_TRUE(test::MakeDir(dir.file("folder")));
  std::vector<std::pair<std::string, bool>> cases = {{"plain", false}, {"folder", false}, {"nothing", true}};
#if !defined(_WIN32)
  ASSERT_EQ(symlink(dir.file("plain").c_str(), dir.file("link").c_str()), 0);
  ASSERT_EQ(symlink(dir.file("gone").c_str(), dir.file("dangling").c_str()), 0);
  cases.insert(cases.end(), {{"link", false}, {"dangling", false}});
#endif
  for (const auto& [name, copies] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Files().CopyToNewFile(dir.file("source"), dir.file(name)), copies);
  }
  EXPECT_EQ(test::ReadFile(dir.file("plain")), "x") << "written over or through a link";
  EXPECT_TRUE(Files().IsFolder(dir.file("folder")));
  EXPECT_FALSE(test::Exists(dir.file("gone")));
  EXPECT_EQ(test::ReadFile(dir.file("nothing")), std::string(200000, 'q'));
  EXPECT_FALSE(Files().CopyToNewFile(dir.file("missing"), dir.file("from_nothing")));
  EXPECT_FALSE(Files().PathExists(dir.file("from_nothing")));
}

#if !defined(_WIN32)
// A plain-file open takes plain files only and never waits on a pipe; a
// new-file create never writes over or through anything already there.
TEST(PlatformFiles, OpensRefuseWhatIsNoPlainOrNewFile) {
  test::ScratchFolder dir("files");
  test::WriteFile(dir.file("plain"), "x");
  ASSERT_TRUE(test::MakeDir(dir.file("folder")));
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
  ASSERT_EQ(symlink(dir.file("plain").c_str(), dir.file("link").c_str()), 0);
  ASSERT_EQ(symlink(dir.file("gone").c_str(), dir.file("dangling").c_str()), 0);

  struct Case {
    const char* name;
    bool opens_plain, creates_new;
  } cases[] = {{"plain", true, false}, {"folder", false, false}, {"pipe", false, false},
               {"link", true, false},  {"dangling", false, false}, {"nothing", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::FILE* plain = Files().OpenPlainFile(dir.file(c.name));  // a pipe with no writer: at once
    EXPECT_EQ(plain != nullptr, c.opens_plain);
    if (plain) std::fclose(plain);
    std::FILE* created = Files().OpenNewFile(dir.file(c.name));
    EXPECT_EQ(created != nullptr, c.creates_new);
    if (created) std::fclose(created);
  }
  EXPECT_FALSE(test::Exists(dir.file("gone")));  // never made through the link
  EXPECT_EQ(test::ReadFile(dir.file("plain")), "x");
}

// The settings files are made empty where nothing is: a file already there
// keeps what it holds, and a link left at the name is never followed to
// make a file somewhere else.
TEST(PlatformFiles, AnEmptyFileIsMadeOnlyWhereNothingIs) {
  test::ScratchFolder dir("ensured");
  test::WriteFile(dir.file("plain"), "x");
  ASSERT_EQ(symlink(dir.file("gone").c_str(), dir.file("dangling").c_str()), 0);
  EXPECT_TRUE(Files().EnsureFileExists(dir.file("plain")));
  EXPECT_EQ(test::ReadFile(dir.file("plain")), "x");
  EXPECT_TRUE(Files().EnsureFileExists(dir.file("nothing")));
  EXPECT_EQ(test::ReadFile(dir.file("nothing")), "");
  EXPECT_FALSE(Files().EnsureFileExists(dir.file("dangling")));
  EXPECT_FALSE(test::Exists(dir.file("gone")));
}

// Removing takes a link itself, never its target, and never a folder; a
// dangling link is there for PathExists only.
TEST(PlatformFiles, RemoveAndLookWithoutFollowing) {
  test::ScratchFolder dir("files");
  test::WriteFile(dir.file("plain"), "x");
  ASSERT_TRUE(test::MakeDir(dir.file("folder")));
  ASSERT_EQ(symlink(dir.file("gone").c_str(), dir.file("dangling").c_str()), 0);
  ASSERT_EQ(symlink(dir.file("plain").c_str(), dir.file("link").c_str()), 0);

  EXPECT_TRUE(Files().PathExists(dir.file("dangling")));
  EXPECT_FALSE(Files().FileExists(dir.file("dangling")));
  EXPECT_FALSE(Files().FileExists(dir.file("folder")));
  EXPECT_TRUE(Files().IsFolder(dir.file("folder")));
  EXPECT_FALSE(Files().RemoveFile(dir.file("folder")));
  EXPECT_TRUE(Files().IsFolder(dir.file("folder")));
  EXPECT_TRUE(Files().RemoveFile(dir.file("link")));
  EXPECT_EQ(test::ReadFile(dir.file("plain")), "x");
  EXPECT_FALSE(Files().PathExists(dir.file("link")));
}
#endif

}  // namespace
