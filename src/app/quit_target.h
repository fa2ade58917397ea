#pragma once

class QObject;

// What the quit interceptor and the status item need of the controller, kept
// small so that both can be exercised without a whole running program.
class QuitTarget {
public:
    virtual ~QuitTarget() = default;

    // Deferred calls are bound to this object and die with it.
    virtual QObject *quit_context() = 0;
    virtual bool has_open_editors() const = 0;
    virtual bool main_window_hidden_or_minimised() const = 0;
    // Changes the profile file lacks: a quit must ask before dropping them.
    virtual bool has_unsaved_changes() const { return false; }

    virtual void request_quit() = 0;
    // Ends the event loop at once, whatever windows would say to being closed.
    virtual void quit_now() = 0;
    virtual void restore_window() = 0;
};
