// The portable INI writer replaces a file only when its bytes would change:
// the settings are saved key by key, and each replacement goes to the disk.
#include <gtest/gtest.h>

#include "core/file_identity.h"
#include "core/profile.h"
#include "tests/support/test_files.h"

namespace {

struct Case {
  const char* what;
  const char* before;  // nullptr: no file
  const char* section;
  const char* key;  // nullptr: the section goes
  const char* value;
  const char* after;
  bool replaced;  // a new file stands under the name afterwards
};

TEST(PortableProfile, AWriteThatChangesNoByteLeavesTheFileAsItIs) {
  const Case cases[] = {
      {"the same value", "[S]\r\nk=1\r\n", "S", "k", "1", "[S]\r\nk=1\r\n", false},
      {"the same value written with blanks around it", "[S]\r\nk=1\r\n", "s", " k ", " 1 ", "[S]\r\nk=1\r\n",
       false},
      {"another value", "[S]\r\nk=1\r\n", "S", "k", "2", "[S]\r\nk=2\r\n", true},
      {"the same value in a file with other line ends", "[S]\nk=1\n", "S", "k", "1", "[S]\r\nk=1\r\n", true},
      {"the same value in a file with a blank line", "[S]\r\n\r\nk=1\r\n", "S", "k", "1", "[S]\r\nk=1\r\n",
       true},
      {"no file yet", nullptr, "S", "k", "1", "[S]\r\nk=1\r\n", true},
      {"an empty file", "", "S", "k", "1", "[S]\r\nk=1\r\n", true},
      {"a section that is not there goes", "[S]\r\nk=1\r\n", "T", nullptr, nullptr, "[S]\r\nk=1\r\n", false},
      {"a section that is there goes", "[S]\r\nk=1\r\n[T]\r\nm=2\r\n", "T", nullptr, nullptr, "[S]\r\nk=1\r\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchFolder dir("profile_portable");
    const std::string file = dir.file("a.ini");
    if (c.before) test::WriteFile(file, c.before);
    const std::optional<core::FileIdentity> before = core::IdentityOf(file);
    EXPECT_TRUE(core::PortableProfile().WriteString(c.section, c.key, c.value, file.c_str()));
    EXPECT_EQ(test::ReadFile(file), c.after);
    EXPECT_EQ(core::IdentityOf(file) != before, c.replaced);
  }
}

}  // namespace
