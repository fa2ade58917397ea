/*
 * Keeps results in a hash keyed by the exact script text, with a mutex around each access; storing
 * a text again replaces its result.
 */
#include "utils/syntax_check_cache.h"

#include <QMutexLocker>

std::optional<ScriptResult> SyntaxCheckCache::find(const QString &script) const
{
    QMutexLocker lock(&mutex_);
    const auto found = results_.constFind(script);
    if (found == results_.constEnd())
        return std::nullopt;
    // Returned by value, so it stays usable after the lock is released and the table changes.
    return *found;
}

void SyntaxCheckCache::store(const QString &script, const ScriptResult &result)
{
    QMutexLocker lock(&mutex_);
    results_.insert(script, result);
}

void SyntaxCheckCache::clear()
{
    QMutexLocker lock(&mutex_);
    results_.clear();
}
