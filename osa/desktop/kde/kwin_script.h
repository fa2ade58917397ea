#pragma once

#include <memory>
#include <string>

struct DBusConnection;
struct DBusMessage;

// Runs a piece of JavaScript inside KWin, KDE's compositor, which shows other programs nothing
// of its windows but gives its own scripts all of them. KWin loads scripts only from files, so
// each run writes one (owner-only, removed after); the script calls back over the session bus
// with its answer as JSON text.
class KWinScript {
public:
    // nullptr when KWin is not on the session bus.
    static std::unique_ptr<KWinScript> connect();
    ~KWinScript();
    KWinScript(const KWinScript &) = delete;
    KWinScript &operator=(const KWinScript &) = delete;

    // Runs `body`, the body of a function that sees `input` (the JSON value given) and the
    // list of windows as `windows`, and whose return value is the answer, as JSON text ("null"
    // when it returns nothing). Throws ActionError naming `construct` when KWin fails it or does
    // not answer in time.
    std::string run(const std::string &body, const std::string &input, const std::string &construct);

private:
    explicit KWinScript(DBusConnection *connection, std::string owner);
    DBusMessage *call(DBusMessage *message, const std::string &construct, bool *unknown_object = nullptr);
    void start(int id, const std::string &construct);
    std::string wait_for_answer(const std::string &construct);
    void unload(const std::string &plugin);

    DBusConnection *connection_;
    // KWin's unique name: only its calls are taken as the answer.
    std::string owner_;
};
