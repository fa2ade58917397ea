/*
 * Judges a process by the state letter in its /proc stat entry.
 */
#include "support/process_state.h"

#include <QFile>
#include <QString>

bool process_ended(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    // The name may itself contain ')', so the last one counts: "7 (a) b) Z 1" gives Z.
    const int end_of_name = fields.lastIndexOf(')');
    if (end_of_name < 0)
        return true;
    const QByteArray state = fields.mid(end_of_name + 2, 1);
    return state == "Z" || state == "X" || state == "x";
}
