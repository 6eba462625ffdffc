#include "app/running_instance.h"

#include <windows.h>

#include "app/forms/tovaro_form_ids.h"
#include "app/wingui/gdi.h"
#include "app/wingui/system_boundary.h"
#include "core/instance_lock.h"
#include "core/names.h"
#include "text/path.h"

using namespace wingui;

namespace {

// The folder of the program that runs in process `id`, or "" when it cannot
// be read.
std::string FolderOfProcess(DWORD id) {
  KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!process) return {};
  char path[MAX_PATH * 2] = "";
  DWORD length = sizeof path;
  if (!QueryFullProcessImageNameA(process.get(), 0, path, &length)) return {};
  return sjis::FolderOf(std::string(path, length));
}

struct Search {
  std::string lock;  // the lock name of our folder: the same for the running instance
  HWND main = nullptr;   // its main window
  HWND first = nullptr;  // its topmost visible form
};

bool IsMainWindow(HWND window) {
  char caption[64] = "";
  GetWindowTextA(window, caption, sizeof caption);
  return std::string(caption) == tovaro_form::kCaption;
}

// Windows come top first. The main window is what the operator works with;
// without one (the builder open instead) the topmost visible form of another
// process of our folder is the one the operator last had in front.
BOOL CALLBACK LookAt(HWND window, LPARAM search_address) {
  return AtSystemBoundary(FALSE, [&] {
    auto& search = *reinterpret_cast<Search*>(search_address);
    char window_class[64] = "";
    GetClassNameA(window, window_class, sizeof window_class);
    if (!IsWindowVisible(window) || std::string(window_class) != names::kFormWindowClass) return TRUE;
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    if (id == GetCurrentProcessId()) return TRUE;
    const std::string folder = FolderOfProcess(id);
    if (folder.empty() || core::FolderLockName(folder) != search.lock) return TRUE;
    if (!search.first) search.first = window;
    if (!IsMainWindow(window)) return TRUE;
    search.main = window;
    return FALSE;
  });
}

}  // namespace

// Whether the logbook runs does not matter here: the running Tovaro most
// likely started it, and the operator only wants Tovaro back in front.
void ShowRunningInstance(const std::string& program_folder) {
  Search search{core::FolderLockName(program_folder)};
  EnumWindows(&LookAt, reinterpret_cast<LPARAM>(&search));
  HWND found = search.main ? search.main : search.first;
  if (!found) return;
  if (IsIconic(found)) ShowWindow(found, SW_RESTORE);
  SetForegroundWindow(found);
}
