// Window positions in Tovaro_posi.ini: one section per window holding
// WindowState ("0" normal, "2" maximized; a minimized window is stored as
// "0") and the restored-position rectangle in twips.
#pragma once
#include <windows.h>

#include <string>


struct TwipsRect {
  float left = 0, top = 0, width = 0, height = 0;
};

// The window's restored-position rectangle in twips.
TwipsRect GetNormalRect(HWND window);
// The positions live in app_dir's Tovaro_posi.ini, loaded afresh by each
// operation, so windows never overwrite each other's places with old ones.
// Writes the window's section back to the file.
bool SaveWindowPosition(const std::string& app_dir, HWND window, const std::string& section);
// Applies the stored rectangle and state. A window
// that is not visible yet keeps the state for its first showing: the result is
// the show command to use then (SW_SHOWNORMAL when none is stored).
int RestoreWindowPosition(const std::string& app_dir, HWND window, const std::string& section);
// Whether the section gives the window a place (a Left or Top the restore
// applies); without one the window takes a first place of its own.
bool HasStoredPosition(const std::string& app_dir, const std::string& section);
