#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Stand-ins for osascript and osacompile, in effect for the life of the object. The
// runner appends the script it was given to a log; the checker counts its calls and
// fails every script that contains INVALID.
class FakeScriptTools {
public:
    FakeScriptTools();
    ~FakeScriptTools();
    FakeScriptTools(const FakeScriptTools &) = delete;
    FakeScriptTools &operator=(const FakeScriptTools &) = delete;

    // One entry per run: the script text the runner received, in the order they ran.
    QStringList runs() const;
    int compiles() const;

private:
    QTemporaryDir dir_;
    QString old_osascript_;
    QString old_osacompile_;
};
