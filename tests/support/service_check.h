#pragma once

#include <QtTest>

// True when the suite runs in CI (CI=true), where every service a test needs must start.
inline bool running_in_ci()
{
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Ends a test whose service (JACK, Xvfb, a bus, PulseAudio) cannot start: skipped with the
// reason on a developer's machine, failed in CI, so that a service that stopped starting
// never lets the suite pass with the test unrun.
#define SERVICE_UNAVAILABLE(reason)                                                                \
    do {                                                                                           \
        const QString service_reason_ = (reason);                                                  \
        if (running_in_ci())                                                                       \
            QFAIL(qPrintable(QStringLiteral("service cannot start in CI: ") + service_reason_));   \
        QSKIP(qPrintable(service_reason_));                                                        \
    } while (false)
