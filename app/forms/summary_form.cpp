// 集計: the summary window (see app/forms/summary_form.h).
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/first_place.h"
#include "app/forms/summary_form.h"
#include "app/forms/summary_form_ids.h"
#include "confirm/summary.h"
#include "core/messages.h"
#include "core/vocabulary.h"

namespace forms {

using namespace wingui;

using namespace summary_form;
using confirm::Need;

namespace {

constexpr int kFontPoints = 9;
constexpr int kRowHeight = 240;
// The lists' texts begin a little inside their frames; their headings too.
constexpr int kInset = 60;

// In twips, converted by layout.Pixels. The counts column spans 120 to 4020 and the right column
// 4140 to 10740, leaving 120 each side of the 10860 width. The status line ends at 5370 + 240 =
// 5610, leaving 120 below it within 5730.
constexpr TwipsBox kClient{0, 0, 10860, 5730};
constexpr TwipsBox kModeLabel{120, 180, 600, kRowHeight};
constexpr TwipsBox kModeChoice{720, 120, 1500, 300};
constexpr TwipsBox kBandLabel{2400, 180, 600, kRowHeight};
constexpr TwipsBox kBandChoice{3000, 120, 1500, 300};
constexpr TwipsBox kExportButton{4740, 90, 1500, 360};
constexpr TwipsBox kCountsLabel{120, 570, 3900, kRowHeight};
// Each heading label starts kInset further right and is kInset narrower than its list (120 + 60 =
// 180), so heading text lines up with the list text below it.
constexpr TwipsBox kCountHeadings{120 + kInset, 810, 3900 - kInset, kRowHeight};
constexpr TwipsBox kCountsList{120, 1050, 3900, 4200};
constexpr TwipsBox kNewLabel{4140, 570, 6600, kRowHeight};
constexpr TwipsBox kNewHeadings{4140 + kInset, 810, 6600 - kInset, kRowHeight};
constexpr TwipsBox kNewList{4140, 1050, 6600, 1800};
// Sits 120 below the new list, which ends at 1050 + 1800 = 2850; its own list then runs 3450 to
// 5250, just above the status line.
constexpr TwipsBox kToConfirmLabel{4140, 2970, 6600, kRowHeight};
constexpr TwipsBox kToConfirmHeadings{4140 + kInset, 3210, 6600 - kInset, kRowHeight};
constexpr TwipsBox kToConfirmList{4140, 3450, 6600, 1800};
constexpr TwipsBox kStatusLine{120, 5370, 10620, kRowHeight};

// The first line of `lines` to the heading label, the rest to the list,
// which scrolls sideways as far as its widest line.
void ShowLines(Label& headings, ListBox& list, HFONT font, const std::vector<std::string>& lines) {
  // An empty `lines` blanks the heading and leaves the list empty.
  headings.Show(lines.empty() ? std::string() : lines.front());
  list.Clear();
  // Widths are measured with the list's own font selected into a screen DC, so they match what the
  // list draws.
  ScreenDc dc;
  SelectedObject selected(dc.get(), font);
  LONG widest = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    list.Add(lines[i]);
    widest = std::max(widest, static_cast<LONG>(TextWidth(dc.get(), lines[i])));
  }
  // Reset on every call, so the sideways scroll shrinks when the lines get shorter; the 8 pixels
  // leave a small margin past the widest line.
  SendMessageA(list.handle(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
}

}  // namespace

SummaryForm::SummaryForm(WindowNavigation& windows, SummaryCommands& commands, const SummaryView& view,
                         const std::string& app_dir)
    : windows_(windows), commands_(commands), view_(view), app_dir_(app_dir) {}

// ---- Layout

void SummaryForm::CreateControls(const Layout& layout) {
  font_ = MakeFormFont(kGothic, kFontPoints, layout);
  HFONT font = font_.get();
  HWND form = handle();
  lblMode_.Create(form, kLblMode, layout.Pixels(kModeLabel), font, msg::kModeChoiceLabel);
  cboMode_.Create(form, kCboMode, layout.Pixels(kModeChoice), font, layout.Y(2400));
  lblBand_.Create(form, kLblBand, layout.Pixels(kBandLabel), font, msg::kBandChoiceLabel);
  cboBand_.Create(form, kCboBand, layout.Pixels(kBandChoice), font, layout.Y(3600));
  cmdExport_.Create(form, kCmdExport, layout.Pixels(kExportButton), font, msg::kExportNeeded);
  lblCounts_.Create(form, kLblCounts, layout.Pixels(kCountsLabel), font, msg::kCountsHeading);
  lblCountHeadings_.Create(form, kLblCountHeadings, layout.Pixels(kCountHeadings), font);
  lstCounts_.Create(form, kLstCounts, layout.Pixels(kCountsList), font, WS_HSCROLL);
  lblNew_.Create(form, kLblNew, layout.Pixels(kNewLabel), font);
  lblNewHeadings_.Create(form, kLblNewHeadings, layout.Pixels(kNewHeadings), font);
  lstNew_.Create(form, kLstNew, layout.Pixels(kNewList), font, WS_HSCROLL | LBS_WANTKEYBOARDINPUT);
  lblToConfirm_.Create(form, kLblToConfirm, layout.Pixels(kToConfirmLabel), font);
  lblToConfirmHeadings_.Create(form, kLblToConfirmHeadings, layout.Pixels(kToConfirmHeadings), font);
  lstToConfirm_.Create(form, kLstToConfirm, layout.Pixels(kToConfirmList), font, WS_HSCROLL | LBS_WANTKEYBOARDINPUT);
  lblStatus_.Create(form, kLblStatus, layout.Pixels(kStatusLine), font);
  cboMode_.Add(msg::kAllModes);
  // Item 0 is every mode, then modes 1..kModeCount in order, so an item's index equals its mode
  // number.
  for (int mode = 1; mode <= vocab::kModeCount; ++mode) cboMode_.Add(vocab::ModeGroupName(mode));
  cboBand_.Add(msg::kAllBands);
  // SummaryBandLabel is zero-based, so band 1 takes label 0 and item index equals band number.
  for (int band = 1; band <= confirm::kSavedBands; ++band) cboBand_.Add(confirm::SummaryBandLabel(band - 1));
  SetEvents();
}

void SummaryForm::SetEvents() {
  cboMode_.onSelectionChange = [this] { Choose(); };
  cboBand_.onSelectionChange = [this] { Choose(); };
  cmdExport_.onClick = [this] { Export(); };
  lstNew_.onDoubleClick = [this] { OpenContacts(lstNew_, Need::kNew); };
  lstToConfirm_.onDoubleClick = [this] { OpenContacts(lstToConfirm_, Need::kUnconfirmed); };
}

// The combos' items stand in the order of the band and mode numbers, every
// band and every mode first.
int SummaryForm::Band() const { return std::max(cboBand_.Selected(), confirm::kAllBands); }
// An index below kAllModes, such as a negative one, is raised to kAllModes; Band above does the
// same with kAllBands.
int SummaryForm::Mode() const { return std::max(cboMode_.Selected(), confirm::kAllModes); }

// ---- Opening

void SummaryForm::Open() {
  // Computed before the handle check. A minimized open window is restored; for a new window this
  // is replaced by the saved position's show command.
  int show = IsIconic(handle()) ? SW_RESTORE : SW_SHOW;
  if (!handle()) {
    Layout layout = Layout::FromScreen();
    if (!CreateForm(kCaption, layout.OuterSize(kClient, WS_OVERLAPPEDWINDOW, false))) return;
    CreateControls(layout);
    PlaceFirst(handle(), FirstPlace::kBesideMain, windows_.MainWindowHandle());
    show = RestorePosition(app_dir_, kSection);
  }
  // Runs on every Open, not only the first, so a window brought forward shows the model as it is
  // now.
  Render();
  Show(show);
  SetForegroundWindow(handle());
  lstToConfirm_.Focus();
}

// ---- Showing

void SummaryForm::Render() {
  // The combos are set from the model rather than left as clicked, so a choice made by the owner
  // (such as the current entry's band) shows here too.
  cboMode_.Select(view_.Mode());
  cboBand_.Select(view_.Band());
  ShowLines(lblCountHeadings_, lstCounts_, font_.get(), view_.CountLines());
  lblNew_.Show(view_.NewHeading());
  lblToConfirm_.Show(view_.ToConfirmHeading());
  ShowLines(lblNewHeadings_, lstNew_, font_.get(), view_.NewLines());
  ShowLines(lblToConfirmHeadings_, lstToConfirm_, font_.get(), view_.ToConfirmLines());
  lblStatus_.Show(view_.Status());
}

// ---- Commands

void SummaryForm::Choose() {
  // The owner recomputes the model for the chosen mode and band; Render then reads every list back
  // from it.
  commands_.ChooseSummary(Mode(), Band());
  Render();
}

void SummaryForm::OpenContacts(const ListBox& list, Need need) { commands_.OpenNeededContacts(need, list.Selected()); }

// Only the status line changes: the lists keep their selection.
void SummaryForm::Export() {
  commands_.ExportNeeded();
  lblStatus_.Show(view_.Status());
}

void SummaryForm::Close() {
  // Saved before Destroy, while the window handle still exists.
  SavePosition(app_dir_, kSection);
  Destroy();
}

LRESULT SummaryForm::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_VKEYTOITEM: {
      // Enter on a list opens the line's contacts, as a double-click does.
      const HWND list = reinterpret_cast<HWND>(lparam);
      // Only lists created with LBS_WANTKEYBOARDINPUT (the new and to-confirm lists) send this
      // message. -1 leaves other keys to the list's default handling, and -2 tells it Enter was
      // handled.
      if (LOWORD(wparam) != VK_RETURN) return -1;
      if (list == lstNew_.handle()) OpenContacts(lstNew_, Need::kNew);
      if (list == lstToConfirm_.handle()) OpenContacts(lstToConfirm_, Need::kUnconfirmed);
      return -2;
    }
    case WM_CLOSE:
      // Returning 0 keeps the default handler from also destroying the window.
      Close();
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace forms
