/*
 * Looks up and records a key under one lock, so two threads asking together cannot both get true.
 */
#include "utils/printed_once.h"

bool PrintedOnce::first(const QString &key)
{
    std::lock_guard<std::mutex> hold(_mutex);
    if (_seen.contains(key))
        return false;
    _seen.insert(key);
    return true;
}
