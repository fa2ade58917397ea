/*
 * Carries a script failure as an exception: its kind, source range, message and number. Callers
 * can branch on the kind and number, as the parser does when it retries a condition, or print the
 * whole as one line.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// A failure that osascript/osacompile report as "start:end: kind error: message (number)".
class ScriptError : public std::runtime_error {
public:
    enum class Kind { Syntax, Execution };

    ScriptError(Kind kind, std::size_t start, std::size_t end, const std::string &message, int number)
        : std::runtime_error(message), kind_(kind), start_(start), end_(end), number_(number) {}

    Kind kind() const { return kind_; }
    std::size_t start() const { return start_; }
    std::size_t end() const { return end_; }
    int number() const { return number_; }

    // For example, a syntax failure over 4 to 9 numbered -2741 gives "4:9: syntax error: message
    // (-2741)".
    std::string report() const
    {
        return std::to_string(start_) + ":" + std::to_string(end_) + ": "
            + (kind_ == Kind::Syntax ? "syntax error: " : "execution error: ") + what() + " ("
            + std::to_string(number_) + ")";
    }

private:
    Kind kind_;
    std::size_t start_;
    std::size_t end_;
    int number_;
};
