// What the contacts window and the summary window show, owned by the
// application object: each model reads and computes its texts through the
// portable rules (confirm/contacts.h, confirm/needed_calls.h), and its window
// only draws it and raises commands (SummaryCommands, WindowNavigation).
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "confirm/contacts.h"
#include "confirm/needed_calls.h"
#include "confirm/status_tables.h"
#include "confirm/summary.h"
#include "core/file_system.h"
#include "core/link_state.h"
#include "core/snapshot_paths.h"

// The contacts behind the queried cells (one entity or area, or one call, on
// a band and a mode group), the window's caption, and the line below the
// list: how many count and are confirmed, or why the read failed.
class ContactsView {
 public:
  // `contacts`: the snapshot as a source, asked only when the snapshot is there.
  ContactsView(std::function<confirm::ContactSource()> contacts, const core::FileSystem& files,
               const core::SnapshotPaths& paths, const confirm::StatusTables& tables);

  // Reads the queried contacts afresh; a failed read leaves no contacts.
  void Load(const confirm::ContactQuery& query);

  const std::vector<confirm::Contact>& Contacts() const { return contacts_; }
  const std::string& Caption() const { return caption_; }
  const std::string& CountLine() const { return count_line_; }

 private:
  std::function<confirm::ContactSource()> source_;
  const core::FileSystem& files_;
  const core::SnapshotPaths& paths_;
  const confirm::StatusTables& tables_;

  std::vector<confirm::Contact> contacts_;
  std::string caption_, count_line_;
};

// The summary window's lists for the mode group and band chosen: the counts
// by band, what is new there and what is worked and not confirmed (with the
// calls worked), and the status line (a failed read of the calls, or where
// the export went).
class SummaryView {
 public:
  SummaryView(std::function<confirm::ContactSource()> contacts, const core::FileSystem& files,
              const std::string& app_dir, const confirm::StatusTables& tables, const hostlink::LinkState& link_state);

  // The window opens (`afresh`: it was not open, and starts on every mode) on
  // the current entry's band, every band without one.
  void Open(bool afresh);
  // The operator chose a mode group and a band; either may be "every".
  // The lists are made afresh from the status tables as they are now.
  void Choose(int mode, int band);
  // Both lists as CSV beside Tovaro; the status line says where, or what failed.
  void Export();
  // The contacts behind line `line` of the list of `need`; none past its end.
  std::optional<confirm::ContactQuery> QueryOfLine(confirm::Need need, int line) const;

  int Mode() const { return mode_; }
  int Band() const { return band_; }
  // Each list's first line is its headings, the rest its lines.
  const std::vector<std::string>& CountLines() const { return count_lines_; }
  const std::vector<std::string>& NewLines() const { return new_text_; }
  const std::vector<std::string>& ToConfirmLines() const { return to_confirm_text_; }
  const std::string& NewHeading() const { return new_heading_; }
  const std::string& ToConfirmHeading() const { return to_confirm_heading_; }
  const std::string& Status() const { return status_; }

 private:
  std::function<confirm::ContactSource()> source_;
  const core::FileSystem& files_;
  const std::string& app_dir_;
  const confirm::StatusTables& tables_;
  const hostlink::LinkState& link_state_;

  int mode_ = confirm::kAllModes, band_ = confirm::kAllBands;
  // The tables as they were when the lists were made: the entries point
  // into this copy, which a build replacing the program's tables leaves alone.
  confirm::StatusTables shown_;
  std::vector<confirm::NeededEntry> entries_;
  std::vector<const confirm::NeededEntry*> new_entries_, to_confirm_entries_;  // by line
  std::vector<std::string> count_lines_, new_text_, to_confirm_text_;
  std::string new_heading_, to_confirm_heading_, status_;
};

// What the summary window asks of its owner: its model changes, and the
// window draws it anew.
class SummaryCommands {
 public:
  virtual void ChooseSummary(int mode, int band) = 0;
  virtual void ExportNeeded() = 0;
  // A double-click or Enter on a line of the list of `need`.
  virtual void OpenNeededContacts(confirm::Need need, int line) = 0;

 protected:
  ~SummaryCommands() = default;
};
