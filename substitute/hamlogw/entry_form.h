// The entry form of the logbook window: labelled edits for fields 1 to 14
// and the store button.
#pragma once
#include <windows.h>

#include <string>

#include "substitute/record.h"

namespace hamlogw {

// Creates the form's controls in `parent`; returns the height used.
int create_entry_form(HWND parent, HFONT font);

hamlog::Record read_entry(HWND parent);
void clear_entry(HWND parent);

// Lines 0 to 16, CR LF separated: 1 to 14 are the fields, 0 is `line0`, the
// others empty.
std::string entry_reply(const hamlog::Record& entry, const std::string& line0);

}  // namespace hamlogw
