/*
 * Passes profiles from write() through _queue to one worker thread, and the outcomes back through
 * _results to _report(), which calls the callback. _mutex guards both queues and the two flags;
 * _changed signals new work, a finished write and the stop alike.
 */
#include "utils/profile_writer.h"

// _thread is the last member declared, so the queue, mutex and flags that _run uses exist before
// it starts.
ProfileWriter::ProfileWriter(Written on_written, QObject *parent, Save save)
    : QObject(parent), _on_written(std::move(on_written)), _save(std::move(save)), _thread([this] { _run(); })
{
}

ProfileWriter::~ProfileWriter()
{
    {
        std::lock_guard<std::mutex> hold(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void ProfileWriter::write(const Json &profile)
{
    std::unique_lock<std::mutex> hold(_mutex);
    _queue.push_back(profile);
    _changed.notify_all();
    // The wait gives up the mutex so the worker can proceed. On a timeout the profile stays with
    // the worker, and the call posted by _run reports it later.
    _changed.wait_for(hold, _wait, [this] { return _queue.empty() && !_writing; });
    hold.unlock();
    _report();
}

bool ProfileWriter::finish(std::chrono::milliseconds limit)
{
    bool done = false;
    {
        std::unique_lock<std::mutex> hold(_mutex);
        done = _changed.wait_for(hold, limit, [this] { return _queue.empty() && !_writing; });
    }
    _report();
    return done;
}

void ProfileWriter::_run()
{
    std::unique_lock<std::mutex> hold(_mutex);
    for (;;) {
        // A stop request ends the loop only once the queue is empty, so the destructor's join
        // waits for the remaining writes.
        _changed.wait(hold, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty())
            return;
        Json profile = std::move(_queue.front());
        _queue.pop_front();
        _writing = true;
        // Saving without the lock lets write() queue further profiles while the disk is slow.
        hold.unlock();
        QString error;
        _save(profile, &error);
        hold.lock();
        // The result is stored before _writing is cleared, under the same lock, so a caller woken
        // by the empty queue finds it.
        _results.push_back(Result{std::move(profile), error});
        _writing = false;
        _changed.notify_all();
        // Reported on this object's thread, unless a waiting write() or finish() takes it first.
        QMetaObject::invokeMethod(this, &ProfileWriter::_report, Qt::QueuedConnection);
    }
}

void ProfileWriter::_report()
{
    for (;;) {
        Result result;
        {
            // The lock covers taking one result and not the callback, which may therefore call
            // write() itself. Finding nothing is normal when a posted call comes after write() has
            // reported.
            std::lock_guard<std::mutex> hold(_mutex);
            if (_results.empty())
                return;
            result = std::move(_results.front());
            _results.pop_front();
        }
        _on_written(result.profile, result.error);
    }
}
