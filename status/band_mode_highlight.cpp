#include "status/band_mode_highlight.h"

#include "core/vocabulary.h"

namespace status {
namespace {

using vocab::kNone;

void MarkCorner(StatusGrid& grid, const char* text, Rgb back) {
  grid.At(0, 0).text = text;
  grid.At(0, 0).back = back;
}

// The mode groups by their names only: a mode as typed that is no group name
// is not recognised here.
int ModeIndexOfGroupName(std::string_view name) {
  for (int mode = 1; mode <= vocab::kModeCount; ++mode)
    if (name == vocab::ModeGroupName(mode)) return mode;
  return kNone;
}

}  // namespace

void HighlightBandMode(LookupState& state, StatusGrid& grid) {
  state.status_band = vocab::BandIndexOf(vocab::NumericValue(state.entry.band_mhz));
  if (state.status_band <= vocab::kGridBandCount)
    grid.At(state.status_band, 0).back = kHighlightBack;
  else if (state.status_band == kNone)
    MarkCorner(grid, kBandNg, kBandNgBack);
  else  // on the highlight colour: the band was recognised
    MarkCorner(grid, kBand16Corner, kHighlightBack);

  for (int mode = 1; mode <= 3; ++mode) grid.At(0, mode).back = kPlainHeaderBack;

  state.status_mode = ModeIndexOfGroupName(state.entry.mode);
  if (state.status_mode != kNone)
    grid.At(0, state.status_mode).back = kHighlightBack;
  else
    MarkCorner(grid, kModeNg, kModeNgBack);

  if (state.status_band == kNone && state.status_mode == kNone)
    MarkCorner(grid, kBandModeNg, kBandModeNgBack);
}

}  // namespace status
