// The messages the status grid control (MSFlexGrid1) answers, for tests, the
// demo and accessibility tools in other processes. They read the grid as the
// control shows it, like MSFlexGrid's TextMatrix, and change nothing but the
// current cell.
//
// The current cell's text is also the control's window text (and so the name
// a screen reader announces); a change of it is announced with
// EVENT_OBJECT_NAMECHANGE. To read any cell from another process:
//   SendMessage(grid, kGridSelectCell, row, col);
//   SendMessage(grid, WM_GETTEXT, size, buffer);   // marshalled across processes
// (GetWindowText from another process works too: the window text is kept.)
// The arrow keys and a click move the current cell as well; a double-click
// or Enter opens the contacts behind the cell (kGridOpenContacts).
#pragma once

namespace status_grid {

// wParam = row, lParam = column, for every query. Outside the grid a colour
// query answers kNoColour and the others 0.
inline constexpr unsigned kGridCellFore = 0x8000 + 1;        // COLORREF of the text, or kNoColour
inline constexpr unsigned kGridCellBack = 0x8000 + 2;        // COLORREF of the background, or kNoColour
inline constexpr unsigned kGridCellTextLength = 0x8000 + 3;  // bytes of the cell's text
inline constexpr unsigned kGridSelectCell = 0x8000 + 4;      // makes it the current cell; 1 done, 0 outside
inline constexpr unsigned kGridCurrentCell = 0x8000 + 5;     // MAKELONG(column, row) of the current cell
// MAKELONG(width, height) in pixels (0 outside the grid): of the cell as
// drawn, its grid lines included, and of the room its text takes (the indent
// and the text in the control's font; 0 for an empty cell).
inline constexpr unsigned kGridCellSize = 0x8000 + 6;
inline constexpr unsigned kGridCellTextExtent = 0x8000 + 7;
// The grid's tooltip window (an HWND; 0 when it has none). Its tool for a
// cell has hwnd = the grid and uId = the cell's child number, row * 7 +
// column + 1 (as a screen reader numbers it), and its text (TTM_GETTEXT)
// says what the cell shows: where it is and what its colours mean.
inline constexpr unsigned kGridTooltip = 0x8000 + 9;
// Opens the contacts behind the cell in a window of their own, as a
// double-click on the cell, Enter on the current cell and a screen reader's
// default action of the cell do: 1 when a list opened, 0 for the corner, a
// heading, a place off the grid, or a window that shows no entity or call.
inline constexpr unsigned kGridOpenContacts = 0x8000 + 8;
inline constexpr unsigned long kNoColour = 0xFFFFFFFFul;     // the control's own colour

}  // namespace status_grid
