#pragma once

#include <optional>
#include <string>

// Dates are seconds since the epoch; their parts and texts follow the local time zone and the
// English (United States) formats AppleScript uses by default.
struct DateParts {
    int year = 2000;
    int month = 1;     // 1..12
    int day = 1;
    int weekday = 0;   // 0 = Sunday
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

DateParts date_parts(double seconds);
// Normalises out-of-range parts the way mktime does (day 32 is the next month's first).
double date_from_parts(const DateParts &parts);

extern const char *const kMonthNames[12];
extern const char *const kWeekdayNames[7];

std::string date_string(double seconds);        // "Tuesday, December 15, 2026"
std::string short_date_string(double seconds);  // "12/15/26"
std::string time_string(double seconds);        // "9:42:53 PM"
std::string full_date_text(double seconds);     // date string " at " time string

// Reads what `date "..."` accepts; the base gives the parts the text leaves out.
std::optional<double> parse_date_text(const std::string &text, double base);
