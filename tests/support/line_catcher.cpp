/*
 * The constructor installs a print sink that appends each line to a mutex-guarded store, and the
 * destructor puts an empty sink in its place. Readers copy the lines out under the same lock, so
 * callers work on a snapshot.
 */
#include "line_catcher.h"

#include "utils/console.h"

LineCatcher::LineCatcher()
{
    // The sink holds the store itself: a detached script thread may print after we go.
    set_line_sink([store = store_](const QString &line) {
        std::lock_guard<std::mutex> guard(store->mutex);
        store->lines.push_back(line.toStdString());
    });
}

LineCatcher::~LineCatcher()
{
    set_line_sink(LineSink());
}

QStringList LineCatcher::lines() const
{
    std::lock_guard<std::mutex> guard(store_->mutex);
    QStringList copy;
    for (const std::string &line : store_->lines)
        copy.append(QString::fromStdString(line));
    return copy;
}

QStringList LineCatcher::starting_with(const QString &prefix) const
{
    QStringList matching;
    // lines() has released the lock by now, so the filter runs on a copy while other threads go on
    // printing.
    for (const QString &line : lines()) {
        if (line.startsWith(prefix))
            matching.append(line);
    }
    return matching;
}

void LineCatcher::clear()
{
    std::lock_guard<std::mutex> guard(store_->mutex);
    store_->lines.clear();
}
