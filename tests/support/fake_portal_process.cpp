/*
 * Starts the helper program and turns each command into one line on its standard input, then
 * blocks until a line comes back. The result is true only for the answer "ok"; a helper that isn't
 * running or stays silent gives false.
 */
#include "fake_portal_process.h"

namespace {
constexpr int ANSWER_WAIT_MS = 10000;
}

FakePortalProcess::FakePortalProcess(const QString &bus_address)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(KORVANE_BIN_DIR "/fake_portal_control"), {bus_address});
    process_.waitForStarted(ANSWER_WAIT_MS);
}

FakePortalProcess::~FakePortalProcess()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // End of input ends the helper's read loop, so it can exit by itself and clean up its portal;
    // kill is the last resort.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(ANSWER_WAIT_MS)) {
        process_.kill();
        process_.waitForFinished(ANSWER_WAIT_MS);
    }
}

bool FakePortalProcess::serve()
{
    return _command(QStringLiteral("serve"));
}

bool FakePortalProcess::leave()
{
    return _command(QStringLiteral("leave"));
}

bool FakePortalProcess::set_color_scheme(unsigned int value, bool nested)
{
    return _command(QStringLiteral("value %1 %2").arg(value).arg(nested ? 1 : 0));
}

bool FakePortalProcess::set_read_delay(int ms)
{
    return _command(QStringLiteral("delay %1").arg(ms));
}

bool FakePortalProcess::emit_setting_changed(const QString &name_space, const QString &key, unsigned int value)
{
    // The helper splits at spaces and wants exactly four words, so neither the namespace nor the
    // key may be empty or hold a space.
    return _command(QStringLiteral("emit %1 %2 %3").arg(name_space, key).arg(value));
}

bool FakePortalProcess::_command(const QString &line)
{
    if (!running())
        return false;
    process_.write(line.toUtf8() + '\n');
    // Data may arrive in pieces, so this waits on until a whole line is there; the time limit
    // counts for each wait.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(ANSWER_WAIT_MS))
            return false;
    }
    return process_.readLine().trimmed() == "ok";
}
