/*
 * Runs JavaScript inside KWin and brings its result back as JSON text over a private D-Bus
 * connection. connect() registers on the session bus and notes KWin's unique name; run() then
 * wraps the body in a script, writes it to a file, has KWin load and start it, and waits for the
 * script to call back. The callback is accepted only from the noted name. Failures during a run
 * surface as ActionError, and the script and its file are removed on every way out.
 */
#include "kwin_script.h"

#include "action_error.h"
#include "dbus/session_bus_address.h"
#include "desktop_tools.h"

#include <dbus/dbus.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr const char *kService = "org.kde.KWin";
// The generated script calls this path and interface, and wait_for_answer() compares incoming
// messages with the same constants. No object is registered for them with libdbus.
constexpr const char *kAnswerPath = "/org/korvane/KWinAnswer";
constexpr const char *kAnswerInterface = "org.korvane.KWinAnswer";
// Applies to each blocking call and again to the wait for the answer, so a whole run can take
// longer than this.
constexpr int kTimeoutMs = 3000;

// Returns the error instead of throwing it, so that callers write the throw themselves and the end
// of the path stays visible.
ActionError failed(const std::string &construct, const std::string &why)
{
    return ActionError("KWin failed “" + construct + "”: " + why, DesktopTools::kServiceError);
}

// The name owner's unique name; "" when nobody owns it.
std::string owner_of(DBusConnection *connection, const char *name)
{
    // Asks the bus itself, which answers with a name such as ":1.42", or with an error when the
    // service is not running.
    DBusMessage *message = dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                        "org.freedesktop.DBus", "GetNameOwner");
    dbus_message_append_args(message, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage *reply = dbus_connection_send_with_reply_and_block(connection, message, kTimeoutMs, &error);
    dbus_message_unref(message);
    // The reason is dropped: a failed call and a name without owner both end as "".
    dbus_error_free(&error);
    const char *owner = nullptr;
    std::string found;
    // The text belongs to the reply, so it is copied before the reply is released.
    if (reply && dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &owner, DBUS_TYPE_INVALID))
        found = owner;
    if (reply)
        dbus_message_unref(reply);
    return found;
}

// A file KWin can read and no one else, with the script in it; "" when it could not be written.
std::string write_script(const std::string &text)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = std::string(runtime && *runtime ? runtime : "/tmp") + "/korvane-kwin-XXXXXX.js";
    // mkstemps replaces the six X characters in place, so path holds the real name afterwards. The
    // 3 is the length of ".js", which has to stay at the end.
    const int fd = mkstemps(path.data(), 3);
    if (fd < 0)
        return "";
    size_t written = 0;
    // write() may take only part of the text, so it is repeated from where it stopped. On failure
    // the partial file is deleted, so KWin cannot be given half a script.
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            close(fd);
            unlink(path.c_str());
            return "";
        }
        written += static_cast<size_t>(n);
    }
    close(fd);
    return path;
}

// JSON text as a JavaScript literal: with every character past ASCII escaped, no line
// separator or other character can end it early.
std::string literal(const nlohmann::json &value) { return value.dump(-1, ' ', true); }

} // namespace

// Takes over the connection, which the destructor closes.
KWinScript::KWinScript(DBusConnection *connection, std::string owner)
    : connection_(connection), owner_(std::move(owner))
{
}

std::unique_ptr<KWinScript> KWinScript::connect()
{
    const std::string address = SessionBusAddress::find();
    if (address.empty())
        return nullptr;
    DBusError error;
    dbus_error_init(&error);
    // A private connection may be closed by its user, and the messages popped from it in
    // wait_for_answer() cannot belong to other code in the process.
    DBusConnection *connection = dbus_connection_open_private(address.c_str(), &error);
    // Registering gives the connection its unique name, which run() writes into the script as the
    // address to call back.
    if (connection && !dbus_bus_register(connection, &error)) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        connection = nullptr;
    }
    dbus_error_free(&error);
    if (!connection)
        return nullptr;
    // When this is on, libdbus ends the whole process as the bus goes away; off, the loss shows up
    // as a failed call.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    // Looked up once per connection. A restarted KWin gets a new unique name, so answers from it
    // match only after a new connect().
    std::string owner = owner_of(connection, kService);
    if (owner.empty()) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return nullptr;
    }
    return std::unique_ptr<KWinScript>(new KWinScript(connection, std::move(owner)));
}

// libdbus requires a private connection to be closed before its last reference is dropped.
KWinScript::~KWinScript()
{
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

// Uses up the message reference, also on failure, so callers must not release it; the reply is
// theirs to release. Null comes back only when the object is unknown and the caller passed
// unknown_object; every other failure throws.
DBusMessage *KWinScript::call(DBusMessage *message, const std::string &construct, bool *unknown_object)
{
    DBusError error;
    dbus_error_init(&error);
    DBusMessage *reply = dbus_connection_send_with_reply_and_block(connection_, message, kTimeoutMs, &error);
    dbus_message_unref(message);
    if (reply)
        return reply;
    const bool unknown = dbus_error_has_name(&error, DBUS_ERROR_UNKNOWN_OBJECT);
    // Copied here because dbus_error_free() below releases the text.
    const std::string why = dbus_error_is_set(&error) ? error.message : "no answer";
    dbus_error_free(&error);
    if (unknown && unknown_object) {
        *unknown_object = true;
        return nullptr;
    }
    throw failed(construct, why);
}

// For id 3 this tries /Scripting/Script3 and then /3. Only an unknown object leads on to the
// second path; another error, such as a timeout, throws at once from call().
void KWinScript::start(int id, const std::string &construct)
{
    // KWin 6 puts a loaded script under /Scripting, KWin 5 at the root.
    for (const std::string &path : {"/Scripting/Script" + std::to_string(id), "/" + std::to_string(id)}) {
        bool unknown = false;
        DBusMessage *reply = call(dbus_message_new_method_call(kService, path.c_str(), "org.kde.kwin.Script", "run"),
                                  construct, &unknown);
        if (reply) {
            dbus_message_unref(reply);
            return;
        }
    }
    throw failed(construct, "it did not start the script it loaded");
}

std::string KWinScript::wait_for_answer(const std::string &construct)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // The queue is emptied before waiting on the socket, because the answer may have arrived
        // while start() was still blocked on its own reply, and libdbus queues such messages.
        while (DBusMessage *message = dbus_connection_pop_message(connection_)) {
            const char *sender = dbus_message_get_sender(message);
            const char *text = nullptr;
            // The order matters: the sender may be null and is tested before the comparison, and
            // the text is read last, so it is set whenever ours is true.
            const bool ours = dbus_message_is_method_call(message, kAnswerInterface, "Answer")
                && dbus_message_has_path(message, kAnswerPath) && sender && owner_ == sender
                && dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
            // The text lives inside the message, so it is copied before the unref below.
            const std::string answer = ours ? text : "";
            if (ours && !dbus_message_get_no_reply(message)) {
                DBusMessage *reply = dbus_message_new_method_return(message);
                dbus_connection_send(connection_, reply, nullptr);
                dbus_connection_flush(connection_);
                dbus_message_unref(reply);
            }
            dbus_message_unref(message);
            if (ours)
                return answer;
        }
        // The deadline may pass while messages are handled. At least 1 ms is passed on, because
        // libdbus takes -1 as waiting without limit.
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // False means the connection is gone, so waiting longer would be pointless.
        if (!dbus_connection_read_write(connection_, static_cast<int>(std::max<long long>(1, left.count()))))
            break;
    }
    throw failed(construct, "its script did not answer.");
}

void KWinScript::unload(const std::string &plugin)
{
    DBusMessage *message = dbus_message_new_method_call(kService, "/Scripting", "org.kde.kwin.Scripting", "unloadScript");
    const char *name = plugin.c_str();
    dbus_message_append_args(message, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    // This runs from the destructor of Loaded in run(), where an escaping exception would end the
    // process. A script that was never loaded may also fail here, which does not matter.
    try {
        dbus_message_unref(call(message, "unload"));
    } catch (const ActionError &) {
    }
}

// The input is pasted into the source as it is, so it must be a valid JavaScript expression. A
// body of "return 2;" sends {"value":2} and gives "2"; one that returns nothing sends {}, as
// JSON.stringify drops undefined, and gives "null"; one that throws sends {"error":"..."}, which
// becomes an ActionError.
std::string KWinScript::run(const std::string &body, const std::string &input, const std::string &construct)
{
    const std::string me = dbus_bus_get_unique_name(connection_);
    // KWin 6 names its lists of windows and the active one differently from KWin 5.
    const std::string text = "(function () {\n"
                             "const input = " + input + ";\n"
                             "const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();\n"
                             "const active = workspace.activeWindow !== undefined ? workspace.activeWindow"
                             " : workspace.activeClient;\n"
                             "let answer;\n"
                             "try { answer = {value: (function () {\n" + body + "\n})()}; }"
                             " catch (e) { answer = {error: String(e)}; }\n"
                             "callDBus(" + literal(me) + ", " + literal(kAnswerPath) + ", " + literal(kAnswerInterface)
        + ", \"Answer\", JSON.stringify(answer));\n"
          "})();\n";
    const std::string path = write_script(text);
    if (path.empty())
        throw failed(construct, "its script could not be written.");
    // The process id and a counter shared by all instances give each run its own name, such as
    // korvane-1234-1, so unloading one script cannot hit another.
    static int runs = 0;
    const std::string plugin = "korvane-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
    // Whatever happens, KWin forgets the script and the file goes.
    struct Loaded {
        // Set up before loading, so a failure in any later step cleans up too. The references are
        // valid because plugin and path are declared earlier and thus destroyed later.
        KWinScript *self;
        const std::string &plugin;
        const std::string &path;
        ~Loaded()
        {
            self->unload(plugin);
            unlink(path.c_str());
        }
    } loaded{this, plugin, path};
    DBusMessage *message = dbus_message_new_method_call(kService, "/Scripting", "org.kde.kwin.Scripting", "loadScript");
    const char *file = path.c_str();
    const char *name = plugin.c_str();
    dbus_message_append_args(message, DBUS_TYPE_STRING, &file, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    DBusMessage *reply = call(message, construct);
    // KWin reports a script it did not load with a negative id, so the starting value counts as
    // failure too.
    dbus_int32_t id = -1;
    const bool ok = dbus_message_get_args(reply, nullptr, DBUS_TYPE_INT32, &id, DBUS_TYPE_INVALID) && id >= 0;
    dbus_message_unref(reply);
    if (!ok)
        throw failed(construct, "it did not load its script.");
    start(id, construct);
    const std::string answer = wait_for_answer(construct);
    // With false as the last argument, bad JSON gives a discarded value instead of an exception,
    // and the is_object() test catches it.
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object())
        throw failed(construct, "its script gave no answer.");
    if (parsed.contains("error"))
        throw failed(construct, parsed["error"].is_string() ? parsed["error"].get<std::string>() : "an error");
    return parsed.contains("value") ? parsed["value"].dump() : "null";
}
