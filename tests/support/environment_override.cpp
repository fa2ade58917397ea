#include "environment_override.h"

#include <QtGlobal>

EnvironmentOverride::~EnvironmentOverride()
{
    for (const auto &[name, value] : saved_)
        value ? qputenv(name.constData(), *value) : qunsetenv(name.constData());
}

void EnvironmentOverride::remember(const char *name)
{
    if (saved_.count(name))
        return;
    saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
}

void EnvironmentOverride::set(const char *name, const QByteArray &value)
{
    remember(name);
    qputenv(name, value);
}

void EnvironmentOverride::clear(const char *name)
{
    remember(name);
    qunsetenv(name);
}
