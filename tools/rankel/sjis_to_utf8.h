// Turns the programs' Shift-JIS texts into UTF-8: for the terminal, for a
// page. The one converter of the command-line tools.
#pragma once
#include <string>

std::string sjis_to_utf8(const std::string& sjis);

// A Shift-JIS text as the terminal shows it: unchanged on Windows, whose
// console speaks the programs' own code page; UTF-8 elsewhere.
std::string for_terminal(const std::string& sjis);
