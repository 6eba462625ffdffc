#include "core/host_binding.h"

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

TEST(HostText, CutAtNulAndTrimmedOnRequest) {
  char buffer[host::kTextBufferSize] = "  JA1ABC \0junk";
  EXPECT_EQ(host::TextOf(buffer, true), "JA1ABC");
  EXPECT_EQ(host::TextOf(buffer, false), "  JA1ABC ");
}

TEST(HostBinding, EveryCallIsBound) {
  // On Windows the substitute's libraries lie beside the test program.
  host::LibraryBinding binding;
  const host::HostApi& api = binding.Library();
  for (const void* call :
       {(const void*)api.dbf_open, (const void*)api.dbf_rcount, (const void*)api.dbf_close,
        (const void*)api.HamlogOpen, (const void*)api.HamlogClose, (const void*)api.THW_read,
        (const void*)api.THW_append, (const void*)api.SetDbsShare, (const void*)api.idx_open,
        (const void*)api.idx_search, (const void*)api.idx_next, (const void*)api.idx_close,
        (const void*)api.GetDxEntity, (const void*)api.ThwString, (const void*)api.SetThBuffer})
    EXPECT_NE(call, nullptr);
  EXPECT_EQ(&binding.Library(), &api);
}

// The areas differ in size, and the index area is the smallest: a session
// that hands a call another call's area lets the library write past its end.
TEST(HostBinding, TheProgramSessionHandsEachCallItsOwnWorkArea) {
  host::LibraryBinding binding;
  const host::LogbookSession session = binding.Calls();
  host::WorkAreas& work = binding.Work();
  EXPECT_EQ(session.api, &binding.Library());
  EXPECT_EQ(session.database_work, work.database);
  EXPECT_EQ(session.record_buffer, work.record);
  EXPECT_EQ(session.index_work, work.index);
}

#if defined(_WIN32)
// Making the binding loads nothing: the libraries come at the first use of
// the table and go with the binding.
TEST(HostBinding, LoadsAtFirstUseAndFreesWithTheBinding) {
  ASSERT_EQ(GetModuleHandleA("Hamlog50.dll"), nullptr);
  {
    host::LibraryBinding binding;
    EXPECT_EQ(GetModuleHandleA("Hamlog50.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleA("Thdll2Vb.dll"), nullptr);
    binding.Library();
    EXPECT_NE(GetModuleHandleA("Hamlog50.dll"), nullptr);
    EXPECT_NE(GetModuleHandleA("Thdll2Vb.dll"), nullptr);
  }
  EXPECT_EQ(GetModuleHandleA("Hamlog50.dll"), nullptr);
  EXPECT_EQ(GetModuleHandleA("Thdll2Vb.dll"), nullptr);
}

TEST(HostBinding, MissingLibraryIsReportedOnceAndCallsDoNothing) {
  int reports = 0;
  std::string said;
  host::LibraryBinding binding("NoSuchHamlog50.dll", "NoSuchThdll2Vb.dll", [&](const std::string& text) {
    ++reports;
    said = text;
  });
  const host::HostApi& api = binding.Library();
  binding.Library();  // looked for again, told once
  EXPECT_EQ(reports, 1);
  EXPECT_NE(said.find("NoSuchHamlog50.dll"), std::string::npos);
  host::WorkAreas& work = binding.Work();
  EXPECT_EQ(api.dbf_open("C:\\none.hdb", work.database), 0);
  EXPECT_EQ(api.dbf_rcount(work.database), 0);
  char text[host::kTextBufferSize] = "left over";
  api.ThwString(text, work.record, 1);
  EXPECT_EQ(host::TextOf(text, true), "");
  int32_t zero = 0;
  EXPECT_EQ(api.THW_append(work.record, 16, &zero), 0);
  EXPECT_EQ(&binding.Work(), &work);  // one set of work areas for the run
}
#endif

}  // namespace
