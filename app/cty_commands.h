// The two commands of the DX editor's "cty.dat" menu: the conversion of the
// operator's country-file copies and the help text on it.
#pragma once
#include <functional>
#include <string>

#include "core/file_system.h"


// "変換処理": converts every country-file copy; `show_status` receives the
// editor's status line text ("変 換 完 了"; "変 換 失 敗" after the message
// box that names each copy not converted, or that gave no exact call; or that
// there was no copy, with the rule for a copy's name). The caller then puts
// the focus on its call-sign field.
void RunCtyConversion(const core::FileSystem& files, const std::string& app_dir,
                      const std::function<void(const std::string&)>& show_status);

// "変換の説明": the help text handed to `show` (which opens it in the list
// display window), or the message box when it is missing.
void ShowCtyHelp(const core::FileSystem& files, const std::string& app_dir,
                 const std::function<void(const std::string& path)>& show);
