// Turns the engine's Shift-JIS message into UTF-8 for the terminal.
#pragma once
#include <string>

std::string sjis_to_utf8(const std::string& sjis);
