// The two seams of the logbook link. The link's logic is portable and lives
// in core; what it does to the screen and the status tables, and how it talks
// to the logbook window, are behind these interfaces, which the application's
// link effects and window link implement on Windows (app/link_effects.h,
// app/host_link_win.h) and the tests implement with stubs.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/link_state.h"
#include "core/vocabulary.h"

namespace hostlink {

// Fields 1 to 14 of a contact the logbook stored, as the library handed them
// out (index 0 is field 1).
using StoredQso = std::array<std::string_view, vocab::kLastReadField>;

// What the link does to the main window, the call-sign window and the status
// tables. It only shows: whatever the link must remember it keeps itself.
class LinkScreen {
 public:
  virtual ~LinkScreen() = default;
  // lblCode, lblMode and lblBand for the entry being typed.
  virtual void ShowEntry(std::string_view code, std::string_view mode, std::string_view band) = 0;
  // lblCode, lblMode, lblBand, lblEntity and lblEntityname emptied.
  virtual void ClearEntry() = 0;
  // The main window's status grid and the call-sign window's grid and labels.
  virtual void ResetGrids() = 0;
  // The entity's or area's worked and confirmed status for the entry.
  virtual void ShowStatus(vocab::EntityKind kind, const Entry& entry) = 0;
  // SpecialLookup of the entry's call on the DX or domestic table.
  virtual void SpecialLookup(vocab::EntityKind kind, const Entry& entry) = 0;
  // One stored contact: the cells the build counts it in become worked, and
  // none when the build leaves it out.
  virtual void MarkWorked(const StoredQso& qso) = 0;
  // Says that a record the logbook stored could not be appended to the
  // snapshot (`snapshot` is its path); the next rise of the count tries again.
  virtual void ShowAppendFailure(std::string_view snapshot) = 0;
  // Label2: the record count of the log.
  virtual void ShowRecordCount(std::string_view count) = 0;
  // After each message the link handled: the windows catch up with the model.
  virtual void Refresh() = 0;
  // Posts the main window a message of its own that runs CatchUp
  // (core/entry_watcher.h) once the message in hand, a reply of the logbook
  // among them, has returned.
  virtual void PostCatchUp() = 0;
};

// Talking to the logbook window.
class LogbookWindow {
 public:
  virtual ~LogbookWindow() = default;
  // The logbook's main window, 0 when none.
  virtual std::uintptr_t Find() = 0;
  // Sends one request (WM_COPYDATA, dwData `request`, no data, wParam `own`)
  // and waits for it; the reply arrives while it waits. False when the
  // request was not taken in time (a hung or closed logbook).
  virtual bool Send(std::uintptr_t host, std::uintptr_t own, std::uint32_t request) = 0;
};

}  // namespace hostlink
