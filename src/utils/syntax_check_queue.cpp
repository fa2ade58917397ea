/*
 * Runs syntax checks on a thread pool and brings each result back to this object's thread, where
 * checked is emitted per position. waiting_ holds the current list's positions and in_flight_ the
 * scripts handed to the pool; jobs touch neither, so no lock is needed.
 */
#include "utils/syntax_check_queue.h"

#include "utils/applescript.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

SyntaxCheckQueue::SyntaxCheckQueue(QObject *parent) : QObject(parent)
{
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

SyntaxCheckQueue::~SyntaxCheckQueue()
{
    // Jobs hold a pointer to this object, so none may outlive it.
    pool_.clear();
    pool_.waitForDone();
}

void SyntaxCheckQueue::check(QHash<QString, QList<int>> waiting)
{
    waiting_ = std::move(waiting);
    for (auto entry = waiting_.cbegin(); entry != waiting_.cend(); ++entry) {
        // A check begun for an earlier list is not repeated: its result will be matched against
        // the new waiting_.
        if (in_flight_.contains(entry.key()))
            continue;
        in_flight_.insert(entry.key());
        // The job gets a text of its own; the pool is waited for before this object goes.
        pool_.start([this, script = QString(entry.key().constData(), entry.key().size())] {
            const bool valid = validate_applescript(script).success;
            QMetaObject::invokeMethod(
                this, [this, script, valid] { _on_result(script, valid); }, Qt::QueuedConnection);
        });
    }
}

void SyntaxCheckQueue::_on_result(const QString &script, bool valid)
{
    in_flight_.remove(script);
    // Gives an empty list for a script the current list lacks. Taking the positions out first also
    // lets a slot call check() during the loop.
    const QList<int> positions = waiting_.take(script);
    for (const int index : positions)
        emit checked(index, valid);
}
