// The program folder's lock lives in an object: held while it lives (and
// while whoever it was moved to lives), refusing every other taker meanwhile,
// and let go when it goes.
#include "core/instance_lock.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/test_files.h"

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

}  // namespace
