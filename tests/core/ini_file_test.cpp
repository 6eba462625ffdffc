// One table of INI document cases, run against every backend.
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "tests/core/profile_backends.h"
#include "tests/support/test_files.h"

namespace {

// "[a,b]" for two items and "[]" for none, so a case can compare a whole list as one string.
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
  return "[" + out + "]";
}

// A case starts from a fresh document over a file written from `initial`. `run` returns what it
// saw, compared with `observed`, and the file is then compared with `file_after`.
struct IniCase {
  const char* name;
  const char* initial;  // nullptr: no file
  // Runs the steps and returns what they observed.
  std::function<std::string(CIniFile& doc, const std::string& path)> run;
  const char* observed;
  const char* file_after;  // "<missing>" when no file may exist
};

const IniCase kCases[] = {
    {"missing file is an empty document that saves nothing", nullptr,
     [](CIniFile& doc, const std::string& path) {
       std::string seen = doc.Load(path) ? "loaded " : "failed ";
       seen += Join(doc.Sections());
       // With no file and nothing selected, Save("") returns false and makes no file.
       seen += doc.Save("") ? " saved" : " nothing";
       return seen;
     },
     "loaded [] nothing", "<missing>"},
    {"a repeated key keeps the last spelling, value and place",
     "[P]\r\nLeft=1\r\nTop=5\r\nleft=2\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("P");
       doc.Save("P");
       // Lookup ignores case, so "LEFT" finds the later "left", and the earlier "Left" line is
       // gone from both the key list and the saved file.
       return Join(doc.Keys()) + " " + doc.Data("LEFT");
     },
     "[Top,left] 2", "[P]\r\nTop=5\r\nleft=2\r\n"},
    {"a line without = is readable, not a key, and dropped on save",
     "[P]\r\njunk\r\na=1\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("P");
       // Data on a line without = returns the line itself ("junk"), though Keys never lists it.
       std::string seen = Join(doc.Keys()) + " " + doc.Data("junk");
       doc.Save("P");
       return seen;
     },
     "[a] junk", "[P]\r\na=1\r\n"},
    {"a written key moves to the end of its section", "[P]\r\na=1\r\nb=2\r\n[Q]\r\nc=3\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("P");
       // Writing "A" over "a" takes the new spelling and moves the key after "b".
       doc.Data("A", "3");
       doc.Save("P");
       return Join(doc.Keys());
     },
     "[b,A]", "[P]\r\nb=2\r\nA=3\r\n[Q]\r\nc=3\r\n"},
    {"selection finds the stored spelling or creates the section",
     "[Position_X]\r\nLeft=1\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       // Nothing is selected yet, so IsExist is false. Selecting "POSITION_X" takes the stored
       // spelling and is true. "Fresh" stays false until Save, which returns true but adds no text
       // to the file because the section holds no keys.
       std::string seen = doc.IsExist() ? "T" : "F";
       doc.NowSection("POSITION_X");
       seen += " " + doc.NowSection() + (doc.IsExist() ? " T" : " F");
       doc.NowSection("Fresh");
       seen += " " + doc.NowSection() + (doc.IsExist() ? " T" : " F");
       seen += doc.Save("Fresh") ? " saved" : " failed";
       seen += doc.IsExist() ? " T " : " F ";
       return seen + Join(doc.Sections());
     },
     "F Position_X T Fresh F saved T [Position_X,Fresh]", "[Position_X]\r\nLeft=1\r\n"},
    {"only the exact spelling of the current section is no new selection", "[P]\r\na=1\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("Fresh");
       std::string seen = doc.NowSection() + (doc.IsExist() ? " T" : " F");
       doc.NowSection("FRESH");  // looked up again: now the list holds it
       seen += " " + doc.NowSection() + (doc.IsExist() ? " T " : " F ");
       return seen + Join(doc.Sections());
     },
     "Fresh F Fresh T [P,Fresh]", "[P]\r\na=1\r\n"},
    {"selecting the current section again keeps the key list", "[P]\r\na=1\r\n[Q]\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("P");
       // The file is rewritten between loads. Selecting "P" again keeps the old list [a]; only
       // selecting "Q" and then "P" reads [a,b].
       test::WriteFile(path, "[P]\r\na=1\r\nb=2\r\n[Q]\r\n");
       doc.Load(path);
       doc.NowSection("P");
       std::string seen = doc.NowSection() + Join(doc.Keys());
       doc.NowSection("Q");
       doc.NowSection("P");
       return seen + " " + Join(doc.Keys());
     },
     "P[a] [a,b]", "[P]\r\na=1\r\nb=2\r\n[Q]\r\n"},
    {"saving one section leaves the others and makes it current",
     "[A]\r\nx=1\r\n[B]\r\ny=2\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("B");
       doc.Data("y", "3");
       doc.NowSection("A");
       doc.Data("x", "9");
       doc.NowSection("B");
       // Save("a") matches section "A" by case and writes only it. B's change of y to 3 never
       // reaches the file, and A becomes the current section.
       bool saved = doc.Save("a");
       return std::string(saved ? "saved " : "failed ") + doc.NowSection();
     },
     "saved A", "[A]\r\nx=9\r\n[B]\r\ny=2\r\n"},
    {"saving everything writes every section in order", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("B");
       doc.Data("z", "4");
       doc.NowSection("C");
       doc.Data("w", "5");
       // Save("") writes A, B and the new C in order, and C stays the current section.
       bool saved = doc.Save("");
       return std::string(saved ? "saved " : "failed ") + doc.NowSection();
     },
     "saved C", "[A]\r\nx=1\r\n[B]\r\ny=2\r\nz=4\r\n[C]\r\nw=5\r\n"},
    {"a value holding = survives a save and a new load", "[P]\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("P");
       doc.Data("k", "a=b");
       doc.Save("P");
       // The copy reads the file again. Its value keeps the = inside it, because only the first =
       // splits a line.
       CIniFile again(doc);
       again.Load(path);
       again.NowSection("P");
       return again.Data("k");
     },
     "a=b", "[P]\r\nk=a=b\r\n"},
    {"white space around names and values is not part of them", "[ P ]\r\n  a = 1 \r\n\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       // Brackets, names and values are trimmed, and "p" finds "P". Nothing is saved, so the file
       // keeps its blanks.
       doc.NowSection("p");
       return Join(doc.Sections()) + Join(doc.Keys()) + "<" + doc.Data("a") + ">";
     },
     "[P][a]<1>", "[ P ]\r\n  a = 1 \r\n\r\n"},
    {"a repeated section header keeps the first section", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       // The second header matches the first by case and is ignored, so "k" reads 1.
       doc.NowSection("s");
       return Join(doc.Sections()) + doc.Data("k");
     },
     "[S]1", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n"},
    {"comment lines are no entries and go with a saved section",
     "[P]\r\n;note=x\r\na=1\r\n[Q]\r\n;kept\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("P");
       std::string seen = Join(doc.Keys());
       // P's comment line goes with the save of P, while Q's ";kept" stays because Q is not
       // rewritten.
       doc.Save("P");
       return seen;
     },
     "[a]", "[P]\r\na=1\r\n[Q]\r\n;kept\r\n"},
    {"Clear removes the keys but not the lines without =", "[P]\r\njunk\r\na=1\r\nb=2\r\n",
     [](CIniFile& doc, const std::string& path) {
       doc.Load(path);
       doc.NowSection("P");
       // Clear empties the key list, but "junk" still reads. The save then drops "junk" like any
       // line without =.
       doc.Clear();
       std::string seen = Join(doc.Keys()) + doc.Data("junk") + "<" + doc.Data("a") + ">";
       doc.Save("P");
       return seen;
     },
     "[]junk<>", "[P]\r\n"},
    {"Japanese names: brackets and backslashes inside characters, no folding of them",
     "[ゾ]\r\nソ=表\r\n\x83\x41=1\r\n\x83\x61=2\r\n",
     [](CIniFile& doc, const std::string& path) {
       // The two escaped keys stay separate, reading 1 and 2, so no byte in them is folded. The
       // rewritten key moves to the end of the section.
       doc.Load(path);
       doc.NowSection("ゾ");
       std::string seen = Join(doc.Sections()) + doc.Data("ソ") + " " + doc.Data("\x83\x41") +
                          doc.Data("\x83\x61");
       doc.Data("ソ", "表ソ");
       doc.Save("ゾ");
       return seen;
     },
     "[ゾ]表 12", "[ゾ]\r\n\x83\x41=1\r\n\x83\x61=2\r\nソ=表ソ\r\n"},
};

class IniFileCases : public testing::TestWithParam<test::Backend> {};

// The file is removed before each case so no case sees what the one before it wrote. Each case
// gets its own document over the backend under test.
TEST_P(IniFileCases, EveryCaseBehavesAlike) {
  test::ScratchFolder dir("ini_" + GetParam().name);
  for (const IniCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.path + "case.ini";
    std::remove(path.c_str());
    if (c.initial) test::WriteFile(path, c.initial);
    CIniFile doc(*GetParam().api);
    EXPECT_EQ(c.run(doc, path), c.observed);
    EXPECT_EQ(test::ReadFile(path), c.file_after);
  }
}

// 150 numbered sections plus "Big" make 151, and Big holds 400 keys; both lists must come back
// whole.
TEST_P(IniFileCases, BuffersGrowForLongListsAndSections) {
  test::ScratchFolder dir("ini_grow_" + GetParam().name);
  const std::string path = dir.path + "big.ini";
  std::string text;
  for (int s = 0; s < 150; ++s) text += "[Section_" + std::to_string(s) + "]\r\nk=" + std::to_string(s) + "\r\n";
  text += "[Big]\r\n";
  for (int k = 0; k < 400; ++k) text += "key_" + std::to_string(k) + "=value_" + std::to_string(k) + "\r\n";
  test::WriteFile(path, text);

  CIniFile doc(*GetParam().api);
  doc.Load(path);
  ASSERT_EQ(doc.Sections().size(), 151u);
  EXPECT_EQ(doc.Sections()[149], "Section_149");
  doc.NowSection("Big");
  ASSERT_EQ(doc.Keys().size(), 400u);
  EXPECT_EQ(doc.Data("key_399"), "value_399");
}

// Each instantiation is named after its backend.
INSTANTIATE_TEST_SUITE_P(Backends, IniFileCases, testing::ValuesIn(test::ProfileBackends()),
                         [](const auto& info) { return test::BackendName(info.param); });

// Reading before any Load throws. After loading a missing file a read gives "", but a write with
// no section selected throws.
TEST(IniFileUse, WritingWithoutSectionOrLoadIsAnError) {
  CIniFile unloaded(core::PortableProfile());
  EXPECT_THROW(unloaded.Data("k"), std::logic_error);
  test::ScratchFolder dir("ini_errors");
  CIniFile doc(core::PortableProfile());
  doc.Load(dir.path + "none.ini");
  EXPECT_EQ(doc.Data("k"), "");
  EXPECT_THROW(doc.Data("k", "v"), std::logic_error);
}

TEST(IniFileChecks, TypedChecksFollowTheNumberRules) {
  struct Row {
    const char* text;
    bool is_bool, is_int, is_lng, is_sng;
  } rows[] = {
      {"40000", true, false, true, true},     {"", false, false, false, false},
      {"   ", false, false, false, false},    {"true", true, false, false, false},
      {"FALSE", true, false, false, false},   {"yes", false, false, false, false},
      {"1", true, true, true, true},          {"2.5", true, true, true, true},
      {" -12 ", true, true, true, true},      {"32767.5", true, false, true, true},
      {"-32768.5", true, true, true, true},   {"2147483647.5", true, false, false, true},
      {"1e3", true, true, true, true},        {"3.5e38", true, false, false, false},
      {"1,000", false, false, false, false},  {"&H10", false, false, false, false},
      {"12abc", false, false, false, false},  {"+.5", true, true, true, true},
      {".", false, false, false, false},      {"1e", false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(CIniFile::IsBool(row.text), row.is_bool);
    EXPECT_EQ(CIniFile::IsInt(row.text), row.is_int);
    EXPECT_EQ(CIniFile::IsLng(row.text), row.is_lng);
    EXPECT_EQ(CIniFile::IsSng(row.text), row.is_sng);
  }
}

// With code 0 a blank value gives the fallback and text comes back as is. Code 1 rounds half to
// even (2.5 to 2, 3.5 to 4), code 2 gives a float and code 3 a bool. Text that fails the check
// gives the fallback. Codes 5 and -1 give an empty string, even for a missing or blank key.
TEST(IniFileChecks, InitDataConvertsOrFallsBack) {
  test::ScratchFolder dir("ini_initdata");
  const std::string path = dir.path + "t.ini";
  test::WriteFile(path, "[T]\r\nblank=   \r\nhalf=2.5\r\nodd=3.5\r\nflag=TRUE\r\nword=x\r\n");
  CIniFile doc(core::PortableProfile());
  doc.Load(path);
  doc.NowSection("T");
  const CIniFile::Value fallback = std::string("dflt");
  EXPECT_EQ(doc.InitData("blank", 0, fallback), fallback);
  EXPECT_EQ(doc.InitData("word", 0, fallback), CIniFile::Value(std::string("x")));
  EXPECT_EQ(doc.InitData("half", 1, fallback), CIniFile::Value(int32_t{2}));
  EXPECT_EQ(doc.InitData("odd", 1, fallback), CIniFile::Value(int32_t{4}));
  EXPECT_EQ(doc.InitData("word", 1, fallback), fallback);
  EXPECT_EQ(doc.InitData("half", 2, fallback), CIniFile::Value(2.5f));
  EXPECT_EQ(doc.InitData("flag", 3, fallback), CIniFile::Value(true));
  EXPECT_EQ(doc.InitData("word", 3, fallback), fallback);
  EXPECT_EQ(doc.InitData("missing", 5, fallback), CIniFile::Value(std::string()));
  EXPECT_EQ(doc.InitData("blank", -1, fallback), CIniFile::Value(std::string()));
}

}  // namespace
