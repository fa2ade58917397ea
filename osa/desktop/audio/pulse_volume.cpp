/*
 * Sets and reads volume and mute by talking to the sound server through libpulse, loaded at run
 * time, and falls back to tools_ when no connection can be had. A request goes from set_level,
 * set_mute or read into run, which calls connect, starts the operation and lets finish wait for
 * it. The connection (loop_ and context_) is kept between calls and checked again on each. The
 * loop turns only inside connect and wait, so libpulse's callbacks run there, on the caller's
 * thread.
 */
#include "pulse_volume.h"

#include "action_error.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/volume.h>

#include <chrono>
#include <cmath>
#include <dlfcn.h>
#include <string>

namespace {

constexpr int kNoService = -2700;

// Looks up one function and clears complete if it is missing. The flag is never set back to true,
// so one check after all the lookups covers them all.
template <typename F>
F symbol(void *handle, const char *name, bool &complete)
{
    void *s = dlsym(handle, name);
    complete = complete && s;
    return reinterpret_cast<F>(s);
}

// What a read gives back through libpulse's callbacks.
struct Reading {
    // Stays 0 unless an entry arrived, which tells a missing device from one at level 0.
    int found = 0;
    pa_cvolume volume{};
    bool muted = false;
};

// The data is the answered variable of run; the server's refusal leaves 0 in it.
void remember_success(pa_context *, int success, void *data) { *static_cast<int *>(data) = success; }

// libpulse calls this once for an entry and once more with eol set and no info, so the closing
// call must not touch the reading. The info belongs to libpulse and is valid only during the call,
// so the values are copied out.
template <typename Info>
void remember_device(const Info *info, int eol, void *data)
{
    auto *reading = static_cast<Reading *>(data);
    if (eol != 0 || !info)
        return;
    reading->found = 1;
    reading->volume = info->volume;
    reading->muted = info->mute != 0;
}

void remember_sink(pa_context *, const pa_sink_info *info, int eol, void *data) { remember_device(info, eol, data); }

void remember_source(pa_context *, const pa_source_info *info, int eol, void *data)
{
    remember_device(info, eol, data);
}

} // namespace

// libpulse is loaded on first use; its calls keep the types of its own headers.
struct PulseVolume::Library {
    decltype(&pa_mainloop_new) mainloop_new;
    decltype(&pa_mainloop_free) mainloop_free;
    decltype(&pa_mainloop_get_api) mainloop_get_api;
    decltype(&pa_mainloop_prepare) mainloop_prepare;
    decltype(&pa_mainloop_poll) mainloop_poll;
    decltype(&pa_mainloop_dispatch) mainloop_dispatch;
    decltype(&pa_context_new) context_new;
    decltype(&pa_context_connect) context_connect;
    decltype(&pa_context_get_state) context_get_state;
    decltype(&pa_context_disconnect) context_disconnect;
    decltype(&pa_context_unref) context_unref;
    decltype(&pa_context_set_sink_volume_by_name) set_sink_volume;
    decltype(&pa_context_set_source_volume_by_name) set_source_volume;
    decltype(&pa_context_set_sink_mute_by_name) set_sink_mute;
    decltype(&pa_context_set_source_mute_by_name) set_source_mute;
    decltype(&pa_context_get_sink_info_by_name) sink_info;
    decltype(&pa_context_get_source_info_by_name) source_info;
    decltype(&pa_operation_get_state) operation_state;
    decltype(&pa_operation_cancel) operation_cancel;
    decltype(&pa_operation_unref) operation_unref;
    decltype(&pa_cvolume_set) cvolume_set;
    decltype(&pa_cvolume_avg) cvolume_avg;

    // Null when libpulse is not installed.
    static const Library *load()
    {
        // Runs once per process, and its result, null included, is kept for later calls. The
        // library is never closed, so the function pointers stay valid.
        static const Library *loaded = [] () -> const Library * {
            void *h = dlopen("libpulse.so.0", RTLD_LAZY | RTLD_LOCAL);
            if (!h)
                return nullptr;
            static Library lib;
            bool complete = true;
            lib.mainloop_new = symbol<decltype(lib.mainloop_new)>(h, "pa_mainloop_new", complete);
            lib.mainloop_free = symbol<decltype(lib.mainloop_free)>(h, "pa_mainloop_free", complete);
            lib.mainloop_get_api = symbol<decltype(lib.mainloop_get_api)>(h, "pa_mainloop_get_api", complete);
            lib.mainloop_prepare = symbol<decltype(lib.mainloop_prepare)>(h, "pa_mainloop_prepare", complete);
            lib.mainloop_poll = symbol<decltype(lib.mainloop_poll)>(h, "pa_mainloop_poll", complete);
            lib.mainloop_dispatch = symbol<decltype(lib.mainloop_dispatch)>(h, "pa_mainloop_dispatch", complete);
            lib.context_new = symbol<decltype(lib.context_new)>(h, "pa_context_new", complete);
            lib.context_connect = symbol<decltype(lib.context_connect)>(h, "pa_context_connect", complete);
            lib.context_get_state = symbol<decltype(lib.context_get_state)>(h, "pa_context_get_state", complete);
            lib.context_disconnect = symbol<decltype(lib.context_disconnect)>(h, "pa_context_disconnect", complete);
            lib.context_unref = symbol<decltype(lib.context_unref)>(h, "pa_context_unref", complete);
            lib.set_sink_volume =
                symbol<decltype(lib.set_sink_volume)>(h, "pa_context_set_sink_volume_by_name", complete);
            lib.set_source_volume =
                symbol<decltype(lib.set_source_volume)>(h, "pa_context_set_source_volume_by_name", complete);
            lib.set_sink_mute = symbol<decltype(lib.set_sink_mute)>(h, "pa_context_set_sink_mute_by_name", complete);
            lib.set_source_mute =
                symbol<decltype(lib.set_source_mute)>(h, "pa_context_set_source_mute_by_name", complete);
            lib.sink_info = symbol<decltype(lib.sink_info)>(h, "pa_context_get_sink_info_by_name", complete);
            lib.source_info = symbol<decltype(lib.source_info)>(h, "pa_context_get_source_info_by_name", complete);
            lib.operation_state = symbol<decltype(lib.operation_state)>(h, "pa_operation_get_state", complete);
            lib.operation_cancel = symbol<decltype(lib.operation_cancel)>(h, "pa_operation_cancel", complete);
            lib.operation_unref = symbol<decltype(lib.operation_unref)>(h, "pa_operation_unref", complete);
            lib.cvolume_set = symbol<decltype(lib.cvolume_set)>(h, "pa_cvolume_set", complete);
            lib.cvolume_avg = symbol<decltype(lib.cvolume_avg)>(h, "pa_cvolume_avg", complete);
            // One missing function makes the whole library count as absent, so no caller has to
            // check single pointers.
            return complete ? &lib : nullptr;
        }();
        return loaded;
    }
};

PulseVolume::PulseVolume(int timeout_ms) : timeout_ms_(timeout_ms), tools_(timeout_ms) {}

PulseVolume::~PulseVolume() { disconnect(); }

// Also clears up a half-made connection, such as a loop without a context. The context goes first
// because it works through the loop's API. Nulling both pointers makes a second call harmless and
// tells connect to start anew.
void PulseVolume::disconnect()
{
    if (context_) {
        lib_->context_disconnect(context_);
        lib_->context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) {
        lib_->mainloop_free(loop_);
        loop_ = nullptr;
    }
}

// Turns the loop until done() holds, and gives false on timeout or a loop error. done() is asked
// first, so a condition already met succeeds even with no time left. True means only that the
// condition holds, which for a connection can also be its failure.
template <typename Done>
bool PulseVolume::wait(Done done)
{
    using namespace std::chrono;
    // One deadline covers all turns, so a stream of unrelated events cannot stretch the wait. With
    // 3000 ms, an event after 1000 ms leaves 2000000 µs for the next turn.
    const auto deadline = steady_clock::now() + milliseconds(timeout_ms_);
    while (!done()) {
        const auto left = duration_cast<microseconds>(deadline - steady_clock::now()).count();
        if (left <= 0)
            return false;
        // The time left goes to prepare, in microseconds, and limits how long poll may block. As
        // an int it can hold about 2147 s.
        if (lib_->mainloop_prepare(loop_, static_cast<int>(left)) < 0 || lib_->mainloop_poll(loop_) < 0
            || lib_->mainloop_dispatch(loop_) < 0)
            return false;
    }
    return true;
}

// Gives true only with a context in the READY state. An open connection is reused if it still
// stands, otherwise dropped and made again.
bool PulseVolume::connect()
{
    if (context_) {
        // What the server said meanwhile (a hang-up, for a connection opened long before) is
        // read now, without waiting.
        if (lib_->mainloop_prepare(loop_, 0) >= 0 && lib_->mainloop_poll(loop_) >= 0)
            lib_->mainloop_dispatch(loop_);
        if (lib_->context_get_state(context_) == PA_CONTEXT_READY)
            return true;
        disconnect();
    }
    if (unavailable_)
        return false;
    lib_ = Library::load();
    if (!lib_) {
        // Only a failed library load is remembered for good. A server that cannot be reached is
        // tried again on the next call, as it may have started since.
        unavailable_ = true;
        return false;
    }
    loop_ = lib_->mainloop_new();
    if (!loop_)
        return false;
    context_ = lib_->context_new(lib_->mainloop_get_api(loop_), "Korvane");
    // Never start a sound server of our own: no server means the tools' turn.
    if (!context_ || lib_->context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        disconnect();
        return false;
    }
    // The wait also ends when the context fails, so that a refused connection does not use up the
    // whole timeout; the state is therefore checked once more for READY.
    const bool ready = wait([this] { return !PA_CONTEXT_IS_GOOD(lib_->context_get_state(context_))
                                            || lib_->context_get_state(context_) == PA_CONTEXT_READY; })
        && lib_->context_get_state(context_) == PA_CONTEXT_READY;
    if (!ready)
        disconnect();
    return ready;
}

// Makes the connection ahead of the first request, which then finds it open. False is not final:
// each request tries to connect again.
bool PulseVolume::prepare() { return connect(); }

// Loads the library without contacting a server; connect later gets the same stored result.
bool PulseVolume::load() { return Library::load() != nullptr; }

// Takes over the operation and releases it on each path; null, for a request that could not be
// started, counts as failure. True means it ran to its end, not that the server agreed: that is in
// what the callback stored.
bool PulseVolume::finish(pa_operation *operation)
{
    if (!operation)
        return false;
    const bool ended = wait([&] { return lib_->operation_state(operation) != PA_OPERATION_RUNNING; });
    // After a cancel the callback is no longer called. Without it, a late answer would write into
    // locals of run or read that are already gone.
    if (!ended)
        lib_->operation_cancel(operation);
    const bool done = ended && lib_->operation_state(operation) == PA_OPERATION_DONE;
    lib_->operation_unref(operation);
    return done;
}

// False means there is no connection and the caller should use the tools; true means the server
// answered with success. All else throws, so a request the server refused is not repeated through
// the tools. start is given the variable its callback sets and returns the new operation.
template <typename Start>
bool PulseVolume::run(Start start, const char *what)
{
    // The second try is for a connection that broke during the request: connect then drops the
    // dead context and opens a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!connect())
            return false;
        int answered = 0;
        const bool finished = finish(start(answered));
        if (finished && answered)
            return true;
        if (finished)
            throw ActionError(std::string("Can’t ") + what + ": the sound server has no default device.", kNoService);
        // With the connection still up, the request timed out or could not be started, and trying
        // again would only double the wait.
        if (lib_->context_get_state(context_) == PA_CONTEXT_READY)
            throw ActionError(std::string("Can’t ") + what + ": the sound server did not answer.", kNoService);
    }
    throw ActionError(std::string("Can’t ") + what + ": the sound server went away.", kNoService);
}

void PulseVolume::set_level(Device device, int percent)
{
    const bool done = run(
        [&](int &answered) {
            pa_cvolume volume;
            // PA_VOLUME_NORM, 65536, is 100 percent, so 45 gives 29491.2 and is rounded to 29491.
            // read turns that back into 45.
            const auto level = static_cast<pa_volume_t>(std::lround(PA_VOLUME_NORM * (percent / 100.0)));
            // A single channel is enough, as the server applies a mono volume to a device with
            // more channels.
            lib_->cvolume_set(&volume, 1, level);
            return device == Device::output
                ? lib_->set_sink_volume(context_, "@DEFAULT_SINK@", &volume, &remember_success, &answered)
                : lib_->set_source_volume(context_, "@DEFAULT_SOURCE@", &volume, &remember_success, &answered);
        },
        "set the volume");
    if (!done)
        device == Device::output ? tools_.set_volume(percent) : tools_.set_input_volume(percent);
}

void PulseVolume::set_mute(Device device, bool muted)
{
    const bool done = run(
        [&](int &answered) {
            return device == Device::output
                ? lib_->set_sink_mute(context_, "@DEFAULT_SINK@", muted, &remember_success, &answered)
                : lib_->set_source_mute(context_, "@DEFAULT_SOURCE@", muted, &remember_success, &answered);
        },
        "set the mute");
    if (!done)
        device == Device::output ? tools_.set_muted(muted) : tools_.set_input_muted(muted);
}

std::pair<int, bool> PulseVolume::read(Device device)
{
    Reading reading;
    const bool done = run(
        [&](int &answered) {
            // Cleared for each try, so nothing from a broken first one remains.
            reading = Reading{};
            pa_operation *operation = device == Device::output
                ? lib_->sink_info(context_, "@DEFAULT_SINK@", &remember_sink, &reading)
                : lib_->source_info(context_, "@DEFAULT_SOURCE@", &remember_source, &reading);
            // The info callbacks report no success flag, so the answer is marked as given here;
            // without this run would take each finished read for a refusal. Whether a device was
            // there is told by found, checked after run.
            answered = 1;
            return operation;
        },
        "read the volume");
    if (!done)
        return device == Device::output ? tools_.settings() : tools_.input_settings();
    if (!reading.found)
        throw ActionError("Can’t read the volume: the sound server has no default device.", kNoService);
    // Averages the channels, so 40 and 60 percent read as 50.
    const int percent = static_cast<int>(std::lround(lib_->cvolume_avg(&reading.volume) * 100.0 / PA_VOLUME_NORM));
    return {percent, reading.muted};
}

void PulseVolume::set_volume(int percent) { set_level(Device::output, percent); }

void PulseVolume::set_muted(bool muted) { set_mute(Device::output, muted); }

std::pair<int, bool> PulseVolume::settings() { return read(Device::output); }

void PulseVolume::set_input_volume(int percent) { set_level(Device::input, percent); }

void PulseVolume::set_input_muted(bool muted) { set_mute(Device::input, muted); }

std::pair<int, bool> PulseVolume::input_settings() { return read(Device::input); }
