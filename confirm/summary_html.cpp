/*
 * Builds the whole summary page as one string. SummaryHtml counts through Summarize, then appends
 * the count table, a legend and one band matrix each for DX entities and JA areas. Names from the
 * tables are trimmed, passed through the caller's to_utf8 and escaped before they enter markup.
 * Band labels and counts go in as they are. The two status colours reach the cells through the
 * style sheet's "c" and "w" classes.
 */
#include "confirm/summary_html.h"

#include <cstdio>

#include "core/vocabulary.h"
#include "status/status_grid.h"
#include "text/sjis.h"

namespace confirm {
namespace {

// Replaces the five characters HTML gives meaning to, so "A&B" becomes "A&amp;B". Every other byte
// is copied unchanged, so multi-byte UTF-8 passes through intact.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Hex(status::Rgb colour) {
  char text[8];
  // Components within 0..255 give two hex digits each, so the text is seven characters plus the
  // terminator. For example, 255, 0, 16 gives "#ff0010".
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

std::string Style() {
  return "<style>\n"
         "body { font-family: sans-serif; margin: 1em; }\n"
         "table { border-collapse: collapse; margin-bottom: 1em; }\n"
         "th, td { border: 1px solid #999; padding: 2px 6px; }\n"
         "td.n { text-align: right; }\n"
         "td.c { background: " + Hex(status::kConfirmedText) + "; color: #fff; text-align: center; }\n"
         "td.w { background: " + Hex(status::kWorkedText) + "; color: #fff; text-align: center; }\n"
         "</style>\n";
}

// Without a class this is a bare "<td>". The text goes in unescaped, so callers escape anything
// taken from the tables.
std::string Cell(const std::string& text, const char* cls = nullptr) {
  return std::string("<td") + (cls ? std::string(" class=\"") + cls + "\"" : "") + ">" + text + "</td>";
}

std::string BandHeaders() {
  std::string out;
  for (int row = 0; row < kSavedBands; ++row) out += "<th>" + SummaryBandLabel(row) + "</th>";
  return out;
}

std::string CountTableHtml(const Summary& s) {
  std::string out =
      "<table id=\"summary\">\n<thead><tr><th>band</th><th>DX worked</th><th>DX confirmed</th>"
      "<th>JA worked</th><th>JA confirmed</th></tr></thead>\n<tbody>\n";
  // The loop runs to kSavedBands inclusive, so the last row is the every-band tally, labelled
  // "all".
  for (int row = 0; row <= kSavedBands; ++row) {
    out += "<tr><th>" + SummaryBandLabel(row) + "</th>";
    // DX worked and confirmed come first, then JA's, matching the header's column order.
    for (const Tally& t : {s.dx[row], s.ja[row]})
      out += Cell(std::to_string(t.worked), "n") + Cell(std::to_string(t.confirmed), "n");
    out += "</tr>\n";
  }
  return out + "</tbody>\n</table>\n";
}

// Confirmed on the band in the mode(s) counted, else worked, else blank.
std::string StatusCell(const EntityRow& row, int band, int mode) {
  bool worked = false, confirmed = false;
  // With kAllModes every mode group is scanned. A confirmed cell in one mode outranks a worked
  // cell in another, because confirmed is tested first below.
  for (int m = 1; m <= kTableModes; ++m) {
    if (mode != kAllModes && m != mode) continue;
    const char cell = row.Cell(band, m);
    confirmed = confirmed || cell == kConfirmedCell;
    worked = worked || cell == kWorkedCell;
  }
  if (confirmed) return Cell("C", "c");
  if (worked) return Cell("W", "w");
  return Cell("");
}

std::string MatrixHtml(const ListKind& kind, const StatusTable& table, int mode, const ToUtf8& to_utf8) {
  // The kind's has_prefix flag selects the DX layout: the "dx" id and an extra prefix column.
  const bool dx = kind.has_prefix;
  std::string out = std::string("<table id=\"") + (dx ? "dx" : "ja") + "\">\n<thead><tr><th>code</th>" +
                    (dx ? "<th>prefix</th>" : "") + "<th>name</th>" + BandHeaders() +
                    "</tr></thead>\n<tbody>\n";
  for (const EntityRow& row : table.rows) {
    out += "<tr>" + Cell(Escaped(to_utf8(sjis::TrimBlanks(row.code))));
    if (dx) out += Cell(Escaped(to_utf8(sjis::TrimBlanks(row.prefix))));
    out += Cell(Escaped(to_utf8(sjis::TrimBlanks(row.name))));
    // Bands here are 1-based while BandHeaders uses rows 0..kSavedBands-1, so band b sits under
    // SummaryBandLabel(b - 1). There is no "all" column.
    for (int band = 1; band <= kSavedBands; ++band) out += StatusCell(row, band, mode);
    out += "</tr>\n";
  }
  return out + "</tbody>\n</table>\n";
}

}  // namespace

std::string SummaryHtml(const StatusTable& dx, const StatusTable& ja, int mode, const ToUtf8& to_utf8) {
  const std::string modes = mode == kAllModes ? "all modes" : vocab::ModeGroupName(mode);
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Tovaro summary (" + modes + ")</title>\n" + Style() + "</head>\n<body>\n"
      "<h1>Tovaro summary (" + modes + ")</h1>\n";
  page += CountTableHtml(Summarize(dx, ja, mode));
  page += "<h2>Legend</h2>\n<table id=\"legend\"><tbody><tr>" + Cell("C", "c") + "<td>confirmed</td>" +
          Cell("W", "w") + "<td>worked</td>" + Cell("") + "<td>not worked</td></tr></tbody></table>\n";
  page += "<h2>DX entities</h2>\n" + MatrixHtml(kDxList, dx, mode, to_utf8);
  page += "<h2>JA areas</h2>\n" + MatrixHtml(kJaList, ja, mode, to_utf8);
  return page + "</body>\n</html>\n";
}

}  // namespace confirm
