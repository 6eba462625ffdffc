// The substitute logbook window (Hamlogw.exe): what tests and the demo use to
// drive it as a person would, and the requests it answers.
//
// The top-level window has class "TThwin". Its entry form has one edit
// control per QSO field 1 to 14 (control ID kFieldEditBase + field) and a
// store button; BM_CLICK on the button appends the entry to the log and
// clears the form (an entry without call sign is not stored).
#pragma once

namespace hamlogw {

inline constexpr const char* kWindowClass = "TThwin";
inline constexpr int kFormFields = 14;
inline constexpr int kFieldEditBase = 1000;  // edit of field f: 1000 + f
inline constexpr int kStoreButton = 1100;
inline constexpr int kCountLabel = 1101;      // shows "Count=" and the record count

// WM_COPYDATA requests (cbData 0); the reply is a WM_COPYDATA sent to the
// window in the request's wParam while the request waits.
inline constexpr unsigned long kEntryRequest = 0x00130073;  // lines 0..16, CR LF; 1..14 = fields 1..14
inline constexpr unsigned long kCountRequest = 0x00130074;  // "Count=" + record count

}  // namespace hamlogw
