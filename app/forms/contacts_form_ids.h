// The contacts window: the contacts behind a cell of a status grid.
//
// The contacts window as other programs see it: its class, the rule of its
// caption and its controls. Tests and the demo find it and read its rows
// through these.
#pragma once
#include "core/messages.h"
#include "core/names.h"

namespace contacts_form {

// A top-level window of Tovaro's form class whose caption starts with
// kCaptionStart, then " - ", the entity or area (its code and name as the
// status rows hold them) or the call, " - ", the band and the mode group:
// "交信一覧 - 776A Australia - 14 MHz CW". At most one is open; a second
// opening shows the new cell in it.
inline constexpr const char* kWindowClass = names::kFormWindowClass;
inline constexpr const char* kCaptionStart = msg::kContactsCaption;

enum ControlId : int {
  kLstContacts = 501,  // a list view, one row per contact in log order
  kLblCount,           // how many are listed, counted and confirmed; or why none could be read
};

// The list's columns (headings: msg::kContactHeadings). Counted and
// confirmed read msg::kContactYes or msg::kContactNo.
enum Column : int { kDate, kTime, kCall, kFrequency, kMode, kQsl, kCounted, kConfirmed, kColumnCount };

}  // namespace contacts_form
