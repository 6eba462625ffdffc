// The contacts window's and the summary window's models (see app/award_views.h).
#include "app/award_views.h"

#include <algorithm>
#include <utility>

#include "core/messages.h"
#include "core/names.h"

using confirm::Need;

// ---- ContactsView

ContactsView::ContactsView(std::function<confirm::ContactSource()> contacts, const core::FileSystem& files,
                           const core::SnapshotPaths& paths, const confirm::StatusTables& tables)
    : source_(std::move(contacts)), files_(files), paths_(paths), tables_(tables) {}

// A snapshot that is not there is named as missing; any other failure of
// the read says which file or record it could not read.
void ContactsView::Load(const confirm::ContactQuery& query) {
  std::string error;
  const std::string& snapshot = paths_.snapshot_hdb;
  bool read = false;
  // An empty path counts as missing without asking the file system. source_() is called only past
  // this test, so a missing snapshot never opens the contact source.
  if (snapshot.empty() || !files_.Readable(snapshot)) {
    error = msg::Missing(snapshot);
  } else {
    read = confirm::ReadContacts(source_(), query, contacts_, error);
  }
  // The list is cleared on a failed read, whatever ReadContacts left in it, so the window never
  // shows contacts beside an error line.
  if (!read) contacts_.clear();
  // Counted and confirmed are tallied separately, so for 5 contacts the line might read 5
  // contacts, 4 counted, 3 confirmed.
  const auto counted = std::count_if(contacts_.begin(), contacts_.end(), [](const auto& c) { return c.counted; });
  const auto confirmed = std::count_if(contacts_.begin(), contacts_.end(), [](const auto& c) { return c.confirmed; });
  count_line_ = read ? msg::ContactsCounted(contacts_.size(), static_cast<std::size_t>(counted),
                                            static_cast<std::size_t>(confirmed))
                     : error;
  // The caption is made even when the read failed, so the window still names what was queried.
  caption_ = confirm::ContactsTitle(query, tables_);
}

// ---- SummaryView

SummaryView::SummaryView(std::function<confirm::ContactSource()> contacts, const core::FileSystem& files,
                         const std::string& app_dir, const confirm::StatusTables& tables,
                         const hostlink::LinkState& link_state)
    : source_(std::move(contacts)), files_(files), app_dir_(app_dir), tables_(tables), link_state_(link_state) {}

void SummaryView::Open(bool afresh) {
  // On a reopen the previous mode_ stays, but the band is always taken again from the current
  // entry.
  Choose(afresh ? confirm::kAllModes : mode_, confirm::CurrentGridBand(link_state_.cur));
}

void SummaryView::Choose(int mode, int band) {
  mode_ = mode;
  band_ = band;
  // The copy must come before NeededEntries, because the entries and the pointer lists below point
  // into shown_, not into tables_.
  shown_ = tables_;
  count_lines_ = confirm::SummaryWindowLines(confirm::Summarize(shown_.dx, shown_.ja, mode_));
  entries_ = confirm::NeededEntries(shown_, band_, mode_);
  std::string error;
  // The lists are built even when reading the worked calls fails. In that case status_ carries the
  // error, and an empty status means the read succeeded.
  const bool read = confirm::AddCallsWorked(source_(), band_, mode_, entries_, error);
  // These hold pointers into entries_, one per window line, so entries_ must stay unchanged until
  // the next Choose.
  new_entries_ = confirm::EntriesWith(entries_, Need::kNew);
  to_confirm_entries_ = confirm::EntriesWith(entries_, Need::kUnconfirmed);
  new_heading_ = msg::NewHeading(new_entries_.size());
  to_confirm_heading_ = msg::ToConfirmHeading(to_confirm_entries_.size());
  new_text_ = confirm::NeededWindowLines(entries_, Need::kNew);
  to_confirm_text_ = confirm::NeededWindowLines(entries_, Need::kUnconfirmed);
  status_ = read ? std::string() : error;
}

void SummaryView::Export() {
  // The export uses entries_, band_ and mode_ from the last Choose, not the status tables as they
  // are now.
  const std::string path = app_dir_ + names::kNeededFile;
  const bool written =
      confirm::WriteNeededExport(files_, path, confirm::NeededExportLines(entries_, band_, mode_));
  status_ = written ? msg::NeededWritten(path) : msg::CannotWrite(path);
}

std::optional<confirm::ContactQuery> SummaryView::QueryOfLine(Need need, int line) const {
  const auto& entries = need == Need::kNew ? new_entries_ : to_confirm_entries_;
  // Both ends are checked: negative lines and lines at or past the list's size give no query.
  if (line < 0 || static_cast<std::size_t>(line) >= entries.size()) return std::nullopt;
  return confirm::EntryContactQuery(*entries[static_cast<std::size_t>(line)], band_, mode_);
}
