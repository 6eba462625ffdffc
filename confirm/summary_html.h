// The summary as one self-contained HTML page (UTF-8, no script, no file
// from elsewhere): the table, a legend, and every entity and area by band,
// each cell coloured as the status grid colours it.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "confirm/summary.h"

namespace confirm {

// Turns Shift-JIS text (the masters' names) into UTF-8.
using ToUtf8 = std::function<std::string(std::string_view)>;

std::string SummaryHtml(const StatusTable& dx, const StatusTable& ja, int mode, const ToUtf8& to_utf8);

}  // namespace confirm
