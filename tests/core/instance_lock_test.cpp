// The program folder's lock lives in an object: held while it lives (and
// while whoever it was moved to lives), refusing every other taker meanwhile,
// and let go when it goes. It belongs to the folder, so every name of the
// folder meets it.
#include "core/instance_lock.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/other_names.h"
#include "tests/support/test_files.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

TEST(InstanceLock, HeldWhileItsObjectLivesAndLetGoWithIt) {
  test::ScratchFolder folder("instance_lock");
  {
    core::InstanceLock first = core::AcquireInstanceLock(folder.path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(core::AcquireInstanceLock(folder.path));
    const core::InstanceLock moved = std::move(first);
    EXPECT_FALSE(core::AcquireInstanceLock(folder.path)) << "the moved-from object let go";
  }
  EXPECT_TRUE(core::AcquireInstanceLock(folder.path));
}

#if defined(_WIN32)
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Every name of the folder meets the lock its first name took; a folder
// beside it has a lock of its own. The names the system offers here are
// tried: another spelling, another drive letter, the short 8.3 name, a link.
TEST(InstanceLock, EveryNameOfTheFolderMeetsTheOneLock) {
  test::ScratchFolder root("instance_lock_names");
  const std::string folder = root.path + "program folder with a long name" + kSeparator;
  const std::string beside = root.path + "another program folder" + kSeparator;
  ASSERT_TRUE(test::MakeDir(folder));
  ASSERT_TRUE(test::MakeDir(beside));
  std::vector<std::pair<std::string, std::string>> names = {
      {"without its separator", folder.substr(0, folder.size() - 1)},
      {"through its parent", folder + ".." + kSeparator + "program folder with a long name"},
  };
#if defined(_WIN32)
  names.emplace_back("in capitals", UpperAscii(folder));
  if (const std::string z = test::ByDriveZ(folder); !z.empty()) names.emplace_back("by drive Z:", z);
  if (const std::string short_name = test::ShortName(folder); !short_name.empty())
    names.emplace_back("by its short name", short_name);
#else
  const std::string link = root.path + "link";
  ASSERT_EQ(symlink(folder.c_str(), link.c_str()), 0);
  names.emplace_back("through a link", link);
  names.emplace_back("through a link with a separator", link + "/");
#endif
  ASSERT_GE(names.size(), 3u);

  const core::InstanceLock held = core::AcquireInstanceLock(folder);
  ASSERT_TRUE(held);
  for (const auto& [what, name] : names) EXPECT_FALSE(core::AcquireInstanceLock(name)) << what << ": " << name;
  EXPECT_TRUE(core::AcquireInstanceLock(beside)) << "a folder beside it";
}

}  // namespace
