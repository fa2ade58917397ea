/*
 * Reads and sets an MPRIS player's shuffle and repeat, and opens addresses, by running gdbus. Each
 * public method hands call a D-Bus method with its arguments, and the two getters search the
 * printed reply for a word instead of parsing it.
 */
#include "player_options.h"

#include "desktop_command.h"

#include <utility>

namespace {

constexpr const char *kPath = "/org/mpris/MediaPlayer2";
constexpr const char *kPlayer = "org.mpris.MediaPlayer2.Player";
constexpr const char *kProperties = "org.freedesktop.DBus.Properties";

// gdbus reads each argument as GVariant text, so a script's text goes quoted: "42" stays a
// string instead of becoming a number, and "--help" is not taken for an option.
std::string quoted(const std::string &text)
{
    // A backslash goes before each quote or backslash, so the text cannot end the literal early:
    // it's becomes 'it\'s'.
    std::string out = "'";
    for (char c : text) {
        if (c == '\\' || c == '\'')
            out += '\\';
        out += c;
    }
    return out + "'";
}

} // namespace

PlayerOptions::PlayerOptions(std::string service) : service_(std::move(service)) {}

std::string PlayerOptions::call(const std::string &method, const std::vector<std::string> &arguments,
                                const std::string &construct)
{
    std::vector<std::string> argv{"gdbus", "call", "--session", "--dest", service_, "--object-path", kPath,
                                  "--method", method};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return DesktopCommand::run({argv}, construct, "libglib2.0-bin");
}

void PlayerOptions::open_uri(const std::string &uri)
{
    call(std::string(kPlayer) + ".OpenUri", {quoted(uri)}, "play track");
}

bool PlayerOptions::shuffle()
{
    // The reply is a variant inside a tuple, such as (<true>,).
    return call(std::string(kProperties) + ".Get", {kPlayer, "Shuffle"}, "shuffling").find("true")
        != std::string::npos;
}

void PlayerOptions::set_shuffle(bool on)
{
    // Properties.Set takes a variant, which GVariant text writes in angle brackets.
    call(std::string(kProperties) + ".Set", {kPlayer, "Shuffle", on ? "<true>" : "<false>"}, "set shuffling");
}

std::string PlayerOptions::repeat()
{
    const std::string out = call(std::string(kProperties) + ".Get", {kPlayer, "LoopStatus"}, "repeating");
    // MPRIS knows None, Track and Playlist; a reply with neither of the last two counts as off.
    if (out.find("Track") != std::string::npos)
        return "one";
    if (out.find("Playlist") != std::string::npos)
        return "all";
    return "off";
}

void PlayerOptions::set_repeat(const std::string &mode)
{
    // A mode other than one or all turns repeating off.
    const char *status = mode == "one" ? "<'Track'>" : mode == "all" ? "<'Playlist'>" : "<'None'>";
    call(std::string(kProperties) + ".Set", {kPlayer, "LoopStatus", status}, "set repeating");
}
