#include "tests/support/other_names.h"

#if defined(_WIN32)
#include <windows.h>

#include <optional>

#include "core/file_identity.h"
#endif

namespace test {

#if defined(_WIN32)
namespace {

// Wine's own export, absent on Windows. It returns the Unix path in the Unix
// code set (UTF-8 here), allocated on the process heap.
using UnixFileName = char*(__cdecl*)(const WCHAR*);

std::wstring Wide(const std::string& text, UINT code_page) {
  const int length = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& wide, UINT code_page) {
  const int length =
      WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                      nullptr);
  return text;
}

// The Unix path as UTF-16, or "".
std::wstring UnixPathWide(const std::string& path) {
  const auto unix_name = reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
  if (!unix_name) return {};
  char* found = unix_name(Wide(path, CP_ACP).c_str());
  if (!found) return {};
  std::wstring wide = Wide(found, CP_UTF8);
  HeapFree(GetProcessHeap(), 0, found);
  return wide;
}

// Runs a Unix command (Wine starts a program that is no Windows program as
// the Unix program it is) and waits for it.
bool RunUnix(std::wstring command) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (process.hProcess) WaitForSingleObject(process.hProcess, 10000);
  if (process.hThread) CloseHandle(process.hThread);
  if (process.hProcess) CloseHandle(process.hProcess);
  return true;
}

// Wine learns of a new drive a moment after its link appears, and tells a
// folder's volume by its drives: meanwhile a process may read another volume
// serial (or none) for the folder than a process started later. Wait until
// both names give one identity here, then long enough for Wine's drive list
// to settle, so that the programs a test starts afterwards all read the same.
bool SameIdentitySettled(const std::string& one, const std::string& other) {
  for (int tries = 0; tries < 100; ++tries) {
    const std::optional<core::FileIdentity> a = core::IdentityOf(one), b = core::IdentityOf(other);
    if (a && b && *a == *b) {
      Sleep(3000);
      return true;
    }
    Sleep(200);
  }
  return false;
}

}  // namespace

std::string WineUnixPath(const std::string& path) { return Narrow(UnixPathWide(path), CP_UTF8); }

std::string ByDriveZ(const std::string& path) {
  std::wstring unix_path = UnixPathWide(path);
  if (unix_path.empty()) return {};
  for (wchar_t& c : unix_path)
    if (c == L'/') c = L'\\';
  return Narrow(L"Z:" + unix_path, CP_ACP);
}

std::string ShortName(const std::string& path) {
  char name[MAX_PATH * 2] = "";
  const DWORD length = GetShortPathNameA(path.c_str(), name, sizeof name);
  if (length == 0 || length >= sizeof name) return {};
  const std::string short_name(name, length);
  return short_name == path ? std::string() : short_name;
}

MappedDrive::MappedDrive(const std::string& folder) {
  const DWORD drives = GetLogicalDrives();
  char letter = 'X';
  while (letter > 'D' && (drives & (1u << (letter - 'A')))) --letter;
  const std::string drive_root = std::string(1, letter) + ":\\";
  const std::wstring target = UnixPathWide(folder), drive_c = UnixPathWide("C:\\");
  if (target.empty() || drive_c.empty()) {  // Windows itself: a substituted drive
    drive_ = drive_root.substr(0, 2);
    if (!DefineDosDeviceA(0, drive_.c_str(), folder.c_str())) drive_.clear();
    if (!drive_.empty()) root = drive_root;
    return;
  }
  // drive_c is <prefix>/dosdevices/c:/ (or <prefix>/drive_c/): its parent is the prefix.
  const std::wstring link = drive_c + L"../dosdevices/" + static_cast<wchar_t>(letter + 'a' - 'A') + L":";
  if (!RunUnix(L"/bin/ln -sfn \"" + target + L"\" \"" + link + L"\"")) return;
  link_ = link;
  if (SameIdentitySettled(folder, drive_root)) root = drive_root;
}

MappedDrive::~MappedDrive() {
  if (!link_.empty()) RunUnix(L"/bin/rm -f \"" + link_ + L"\"");
  if (!drive_.empty()) DefineDosDeviceA(DDD_REMOVE_DEFINITION, drive_.c_str(), nullptr);
}

#else

std::string WineUnixPath(const std::string&) { return {}; }
std::string ByDriveZ(const std::string&) { return {}; }
std::string ShortName(const std::string&) { return {}; }
MappedDrive::MappedDrive(const std::string&) {}
MappedDrive::~MappedDrive() = default;

#endif

}  // namespace test
