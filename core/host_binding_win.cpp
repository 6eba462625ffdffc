#include <windows.h>

#include "host_binding.h"
#include "message_box.h"

namespace host {
namespace {

// Stand-ins for the calls of a library that could not be loaded.
int32_t HOST_CALL NoOpen(const char*, void*) { return 0; }
int32_t HOST_CALL NoCallArea(void*) { return 0; }
int32_t HOST_CALL NoHamlogOpen(int32_t, void*, const char*, int32_t) { return 0; }
int32_t HOST_CALL NoAreaInt(void*, int32_t) { return 0; }
int32_t HOST_CALL NoAreaIntInt(void*, int32_t, int32_t) { return 0; }
int32_t HOST_CALL NoAppend(void*, int32_t, int32_t*) { return 0; }
int32_t HOST_CALL NoShare(int32_t) { return 0; }
int32_t HOST_CALL NoSearch(void*, const char*, int32_t) { return 0; }
int32_t HOST_CALL NoEntity(const char*, char* destination) {
  destination[0] = '\0';
  return 0;
}
int32_t HOST_CALL NoString(char* destination, void*, int16_t) {
  destination[0] = '\0';
  return 0;
}
int32_t HOST_CALL NoSetBuffer(void*, const char*, int16_t) { return 0; }

HostApi Unbound() {
  HostApi api;
  api.dbf_open = &NoOpen;
  api.dbf_rcount = &NoCallArea;
  api.dbf_close = &NoCallArea;
  api.HamlogOpen = &NoHamlogOpen;
  api.HamlogClose = &NoAreaInt;
  api.THW_read = &NoAreaIntInt;
  api.THW_append = &NoAppend;
  api.SetDbsShare = &NoShare;
  api.idx_open = &NoOpen;
  api.idx_search = &NoSearch;
  api.idx_next = &NoCallArea;
  api.idx_close = &NoCallArea;
  api.GetDxEntity = &NoEntity;
  api.ThwString = &NoString;
  api.SetThBuffer = &NoSetBuffer;
  return api;
}

// Takes one call from the library, or keeps the stand-in when it is missing.
template <typename Fn>
bool Take(HMODULE library, const char* name, Fn& slot) {
  FARPROC found = library ? GetProcAddress(library, name) : nullptr;
  if (found) slot = reinterpret_cast<Fn>(found);
  return found != nullptr;
}

}  // namespace

HostApi BindLibraries(const char* hamlog50, const char* thdll2vb,
                      const std::function<void(const std::string&)>& report) {
  HostApi api = Unbound();
  HMODULE log = LoadLibraryA(hamlog50);
  HMODULE text = LoadLibraryA(thdll2vb);
  if (!log || !text) {
    report(std::string(!log ? hamlog50 : thdll2vb) + " が見つかりません。Hamlog のフォルダを確認して下さい。");
    return api;
  }
  std::string missing;
  auto need = [&](bool found, const char* name) {
    if (!found) missing += std::string(" ") + name;
  };
  need(Take(log, "dbf_open", api.dbf_open), "dbf_open");
  need(Take(log, "dbf_rcount", api.dbf_rcount), "dbf_rcount");
  need(Take(log, "dbf_close", api.dbf_close), "dbf_close");
  need(Take(log, "HamlogOpen", api.HamlogOpen), "HamlogOpen");
  need(Take(log, "HamlogClose", api.HamlogClose), "HamlogClose");
  need(Take(log, "THW_read", api.THW_read), "THW_read");
  need(Take(log, "THW_append", api.THW_append), "THW_append");
  need(Take(log, "SetDbsShare", api.SetDbsShare), "SetDbsShare");
  need(Take(log, "idx_open", api.idx_open), "idx_open");
  need(Take(log, "idx_search", api.idx_search), "idx_search");
  need(Take(log, "idx_next", api.idx_next), "idx_next");
  need(Take(log, "idx_close", api.idx_close), "idx_close");
  need(Take(log, "GetDxEntity", api.GetDxEntity), "GetDxEntity");
  need(Take(text, "ThwString", api.ThwString), "ThwString");
  need(Take(text, "SetThBuffer", api.SetThBuffer), "SetThBuffer");
  if (!missing.empty()) report("Hamlog のライブラリに次の関数がありません:" + missing);
  return api;
}

const HostApi& Library() {
  static const HostApi api = BindLibraries(kHamlog50Dll, kThdll2VbDll, [](const std::string& text) {
    core::ShowMessage(text);
  });
  return api;
}

}  // namespace host
