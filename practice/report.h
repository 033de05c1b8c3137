#pragma once
// The practice report: one printed page for a student to hand in, with the score and every
// compound missed since it was last reset, each with the student's answer, the right answer
// and the hint.

#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "practice/practiceview.h"
#include "practice/resultslog.h"

inline constexpr std::string_view reportheading =
    KTR_NOOP("practice", "Symbols and Charges Practice Report for: ");

// The score as a percent of the answers tried, rounded half up; -1 when none was tried.
int percentright(int right, int tried);

// The report as the line printer gets it (CR LF line ends, formulas with their digits as
// subscripts, within the paper's 80 columns, a form feed at the end): the heading with the
// names, the date and time, right, tried and percent, then each miss in the order missed.
// Texts are Windows-1252.
std::string reporttext(std::string_view firstname, std::string_view lastname, const TDateTime& when,
                       int right, int tried, const std::vector<TVerdict>& missed);
