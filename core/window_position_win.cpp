/*
 * Saves and restores a window's restored-position rectangle and show state in its own section of
 * the position file, converting between screen pixels and twips. PositionDocument loads the file
 * afresh and selects the section before each read or write. Restore starts from the window's
 * current rectangle and replaces only the values whose stored text is a number, so missing or bad
 * keys keep the current ones.
 */
#include <cmath>
#include <cstdio>

#include "core/ini_convert.h"
#include "core/ini_file.h"
#include "core/window_position.h"
#include "core/names.h"

namespace {


struct TwipsPerPixel {
  float x, y;
};

TwipsPerPixel ScreenTwipsPerPixel() {
  HDC screen = GetDC(nullptr);
  // 1440 twips make an inch, so dividing by the screen's logical pixels per inch gives twips per
  // pixel: at 96 pixels per inch that is 15.
  TwipsPerPixel tpp{1440.0f / GetDeviceCaps(screen, LOGPIXELSX),
                    1440.0f / GetDeviceCaps(screen, LOGPIXELSY)};
  ReleaseDC(nullptr, screen);
  return tpp;
}

std::string NumberText(float value) {
  char text[32];
  // Whole values below 1e9 are written without decimals (1500 as "1500"); any other value is
  // written with 7 significant digits.
  if (value == std::floor(value) && std::fabs(value) < 1e9f)
    std::snprintf(text, sizeof text, "%.0f", value);
  else
    std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}

CIniFile PositionDocument(const std::string& app_dir, const std::string& section) {
  CIniFile doc;
  doc.Load(app_dir + names::kPositionFile);
  doc.NowSection(section);
  return doc;
}

int ShowCommandOf(const std::string& window_state) {
  if (window_state == "1") return SW_SHOWMINIMIZED;
  if (window_state == "2") return SW_SHOWMAXIMIZED;
  return SW_SHOWNORMAL;
}

}  // namespace

TwipsRect GetNormalRect(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(window, &placement);
  const RECT& r = placement.rcNormalPosition;
  TwipsPerPixel tpp = ScreenTwipsPerPixel();
  return TwipsRect{r.left * tpp.x, r.top * tpp.y, (r.right - r.left) * tpp.x,
                   (r.bottom - r.top) * tpp.y};
}

bool SaveWindowPosition(const std::string& app_dir, HWND window, const std::string& section) {
  CIniFile doc = PositionDocument(app_dir, section);
  // A maximized window that is minimized is stored as "0", not "2".
  doc.Data("WindowState", IsZoomed(window) && !IsIconic(window) ? "2" : "0");
  TwipsRect rect = GetNormalRect(window);
  doc.Data("Left", NumberText(rect.left));
  doc.Data("Top", NumberText(rect.top));
  doc.Data("Width", NumberText(rect.width));
  doc.Data("Height", NumberText(rect.height));
  return doc.Save(section);
}

int RestoreWindowPosition(const std::string& app_dir, HWND window, const std::string& section) {
  const CIniFile doc = PositionDocument(app_dir, section);
  std::string window_state = doc.Data("WindowState");
  // Any other stored text counts as no state: the show command falls back to normal, and a visible
  // window keeps its current show command.
  bool state_given = window_state == "0" || window_state == "1" || window_state == "2";
  int show = ShowCommandOf(state_given ? window_state : "0");

  TwipsRect rect = GetNormalRect(window);
  float* targets[] = {&rect.width, &rect.height, &rect.left, &rect.top};
  const char* keys[] = {"Width", "Height", "Left", "Top"};
  for (int i = 0; i < 4; ++i) {
    std::string text = doc.Data(keys[i]);
    if (CIniFile::IsLng(text)) *targets[i] = static_cast<float>(*core::ParseNumber(text));
  }

  TwipsPerPixel tpp = ScreenTwipsPerPixel();
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(window, &placement);
  RECT& r = placement.rcNormalPosition;
  r.left = std::lround(rect.left / tpp.x);
  r.top = std::lround(rect.top / tpp.y);
  // Right and bottom are the rounded left and top plus the rounded sizes: a width of 1500 twips at
  // 15 twips per pixel adds 100 pixels.
  r.right = r.left + std::lround(rect.width / tpp.x);
  r.bottom = r.top + std::lround(rect.height / tpp.y);
  bool visible = IsWindowVisible(window);
  // A hidden window stays hidden; the caller uses the returned command for its first showing.
  placement.showCmd = visible ? (state_given ? show : placement.showCmd) : SW_HIDE;
  SetWindowPlacement(window, &placement);
  return show;
}

bool HasStoredPosition(const std::string& app_dir, const std::string& section) {
  const CIniFile doc = PositionDocument(app_dir, section);
  return CIniFile::IsLng(doc.Data("Left")) || CIniFile::IsLng(doc.Data("Top"));
}
