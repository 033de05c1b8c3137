#pragma once
// The ion lists as the main window draws them and as they are printed.

#include <string>
#include <string_view>

#include "data/catalogue.h"
#include "data/collection.h"
#include "shapes/canvas.h"

// The column titles over each list, on the screen and on paper: "Name:", 17 blanks,
// "Symbol:", 15 blanks, "Charge".
// Marked for the catalogue: a translation keeps the columns.
inline constexpr std::string_view columntitles =
    KTR_NOOP("ions", "Name:                 Symbol:               Charge");

// The column titles as the teacher's language writes them, in the program's text.
std::string columntitlestext();

// The screen's lists: both headings, column titles and numbered rows as the main window
// draws them, in page coordinates. Gives the y just below the last anion row.
// REQUIRES: both lists hold only Tion items.
int paintionlists(TCanvas& dc, const TCollection& cations, const TCollection& anions);

// The printed ion list, byte for byte, ending with the form-feed line.
// REQUIRES: both lists hold only Tion items.
std::string printionlist(const TCollection& cations, const TCollection& anions);
