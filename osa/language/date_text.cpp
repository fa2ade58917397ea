/*
 * Converts between seconds since the epoch and local calendar parts, writes those parts as US
 * English text and reads typed dates back into seconds. The formatters take their fields from
 * date_parts. The parser starts from the parts of a base date, overwrites what the text gives and
 * hands the result to date_from_parts. Both directions go through the C library, so results depend
 * on the local time zone.
 */
#include "date_text.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <sstream>
#include <vector>

const char *const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char *const kWeekdayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

DateParts date_parts(double seconds)
{
    // The cast drops the fraction towards zero, so 1.9 becomes 1 and -0.5 becomes 0.
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    DateParts p;
    // std::tm counts years from 1900 and months from 0. date_from_parts undoes both offsets, so
    // the two must change together.
    p.year = tm.tm_year + 1900;
    p.month = tm.tm_mon + 1;
    p.day = tm.tm_mday;
    p.weekday = tm.tm_wday;
    p.hours = tm.tm_hour;
    p.minutes = tm.tm_min;
    p.seconds = tm.tm_sec;
    return p;
}

double date_from_parts(const DateParts &parts)
{
    std::tm tm{};
    tm.tm_year = parts.year - 1900;
    tm.tm_mon = parts.month - 1;
    tm.tm_mday = parts.day;
    tm.tm_hour = parts.hours;
    tm.tm_min = parts.minutes;
    tm.tm_sec = parts.seconds;
    // -1 makes mktime work out whether daylight saving applies; a fixed 0 would move summer times
    // by an hour. The weekday is not passed, because mktime ignores it.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

std::string date_string(double seconds)
{
    const DateParts p = date_parts(seconds);
    return std::string(kWeekdayNames[p.weekday]) + ", " + kMonthNames[p.month - 1] + " " + std::to_string(p.day)
        + ", " + std::to_string(p.year);
}

std::string short_date_string(double seconds)
{
    const DateParts p = date_parts(seconds);
    // 2005 gives 5, which needs the leading zero to print as "05".
    const int yy = p.year % 100;
    return std::to_string(p.month) + "/" + std::to_string(p.day) + "/" + (yy < 10 ? "0" : "") + std::to_string(yy);
}

std::string time_string(double seconds)
{
    const DateParts p = date_parts(seconds);
    // Hours 0 and 12 both show as 12, and 13 shows as 1; the AM or PM suffix tells them apart.
    const int hour = p.hours % 12 == 0 ? 12 : p.hours % 12;
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(hour) + ":" + two(p.minutes) + ":" + two(p.seconds) + (p.hours < 12 ? " AM" : " PM");
}

std::string full_date_text(double seconds) { return date_string(seconds) + " at " + time_string(seconds); }

namespace {

// Splits text into lower-case words. The characters : / - . stay inside a word so that "9:42:53"
// or "12/15/26" arrives whole, while spaces and commas separate.
std::vector<std::string> words_of(const std::string &text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '/' || c == '-' || c == '.') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// A number a date can hold: digits only, and no part of a date has ten of them (more would
// not fit the number read).
bool date_number(const std::string &s)
{
    if (s.empty() || s.size() > 9)
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Fails on an empty part, so "9::5" is rejected, but getline yields no part after a final
// separator, so "9:" reads as {9}. Numbers read before a failure stay in out.
bool read_numbers(const std::string &s, char separator, std::vector<int> &out)
{
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, separator)) {
        if (!date_number(part))
            return false;
        out.push_back(std::stoi(part));
    }
    return !out.empty();
}

} // namespace

// Classifies each word in turn and returns nullopt at the first one it can't place. Parts the text
// doesn't set keep their values from base.
std::optional<double> parse_date_text(const std::string &text, double base)
{
    DateParts p = date_parts(base);
    bool date_seen = false;
    bool time_seen = false;
    bool pm = false;
    bool am = false;
    int pending_month = 0;
    for (const std::string &w : words_of(text)) {
        std::vector<int> n;
        if (w == "at" || w == "of")
            continue;
        if (w == "am" || w == "pm") {
            (w == "pm" ? pm : am) = true;
            continue;
        }
        bool named = false;
        for (int m = 0; m < 12 && !named; ++m) {
            std::string name = kMonthNames[m];
            for (char &c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Three letters are enough to tell the months apart, so "dec" matches December while
            // "ma" matches nothing.
            if (w == name || (w.size() >= 3 && name.compare(0, w.size(), w) == 0)) {
                pending_month = m + 1;
                named = true;
            }
        }
        // A full weekday name is accepted and then ignored; it is not checked against the date.
        for (const char *day : kWeekdayNames) {
            std::string name = day;
            for (char &c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (w == name)
                named = true;
        }
        if (named)
            continue;
        if (w.find(':') != std::string::npos && read_numbers(w, ':', n) && n.size() <= 3) {
            p.hours = n[0];
            // Missing minutes and seconds become zero instead of keeping those of the base.
            p.minutes = n.size() > 1 ? n[1] : 0;
            p.seconds = n.size() > 2 ? n[2] : 0;
            time_seen = true;
        } else if (w.find('/') != std::string::npos && read_numbers(w, '/', n) && n.size() == 3) {
            p.month = n[0];
            p.day = n[1];
            // Two-digit years fall in this century: 26 becomes 2026.
            p.year = n[2] < 100 ? 2000 + n[2] : n[2];
            date_seen = true;
        } else if (w.find('-') != std::string::npos && read_numbers(w, '-', n) && n.size() == 3) {
            p.year = n[0];
            p.month = n[1];
            p.day = n[2];
            date_seen = true;
        } else if (date_number(w) && pending_month) {
            // In "December 15, 2026" both numbers come through here: 15 is taken as the day, and
            // 2026, being above 31, as the year.
            const int v = std::stoi(w);
            if (v > 31) {
                p.year = v;
            } else {
                p.month = pending_month;
                p.day = v;
            }
            date_seen = true;
        } else {
            return std::nullopt;
        }
    }
    if (pending_month && !date_seen)
        return std::nullopt;
    // Empty text, or a weekday or "pm" alone, gives no date.
    if (!date_seen && !time_seen)
        return std::nullopt;
    // A date alone means midnight, whereas a time alone keeps the day of the base.
    if (date_seen && !time_seen)
        p.hours = p.minutes = p.seconds = 0;
    // 9 PM becomes 21 and 12 PM stays 12; below, 12 AM becomes 0.
    if (pm && p.hours < 12)
        p.hours += 12;
    if (am && p.hours == 12)
        p.hours = 0;
    // Ranges are not checked above, so "2/30/26" rolls over to March 2, 2026.
    return date_from_parts(p);
}
