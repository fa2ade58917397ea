#pragma once

#include <QByteArray>

#include <map>
#include <optional>

// Sets or clears environment variables for the life of the object, then puts back what was
// there before.
class EnvironmentOverride {
public:
    EnvironmentOverride() = default;
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

    void set(const char *name, const QByteArray &value);
    void clear(const char *name);

private:
    void remember(const char *name);

    std::map<QByteArray, std::optional<QByteArray>> saved_;
};
