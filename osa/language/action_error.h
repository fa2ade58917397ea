#pragma once

#include <stdexcept>
#include <string>

// Thrown by a desktop action; the evaluator turns it into an execution error at the command.
class ActionError : public std::runtime_error {
public:
    ActionError(const std::string &message, int number) : std::runtime_error(message), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};
