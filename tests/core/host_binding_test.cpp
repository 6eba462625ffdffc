#include "host_binding.h"

#include <gtest/gtest.h>

namespace {

TEST(HostText, CutAtNulAndTrimmedOnRequest) {
  char buffer[host::kTextBufferSize] = "  JA1ABC \0junk";
  EXPECT_EQ(host::TextOf(buffer, true), "JA1ABC");
  EXPECT_EQ(host::TextOf(buffer, false), "  JA1ABC ");
}

#if defined(_WIN32)
TEST(HostBinding, MissingLibraryIsReportedOnceAndCallsDoNothing) {
  int reports = 0;
  std::string said;
  host::HostApi api = host::BindLibraries("NoSuchHamlog50.dll", "NoSuchThdll2Vb.dll",
                                          [&](const std::string& text) {
                                            ++reports;
                                            said = text;
                                          });
  EXPECT_EQ(reports, 1);
  EXPECT_NE(said.find("NoSuchHamlog50.dll"), std::string::npos);
  host::WorkAreas& work = host::Work();
  EXPECT_EQ(api.dbf_open("C:\\none.hdb", work.database), 0);
  EXPECT_EQ(api.dbf_rcount(work.database), 0);
  char text[host::kTextBufferSize] = "left over";
  api.ThwString(text, work.record, 1);
  EXPECT_EQ(host::TextOf(text, true), "");
  int32_t zero = 0;
  EXPECT_EQ(api.THW_append(work.record, 16, &zero), 0);
  EXPECT_EQ(&host::Work(), &work);  // one set of work areas for the run
}
#endif

}  // namespace
