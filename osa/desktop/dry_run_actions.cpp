#include "dry_run_actions.h"

#include "desktop_entry.h"
#include "file_contents.h"
#include "value.h"
#include "xdg_folders.h"

#include <cmath>
#include <cstdio>

namespace {

// A text literal as a script would write it.
std::string quote_text(const std::string &text)
{
    // Escaping line breaks, tabs, quotes and backslashes keeps an action on one output line and
    // the literal readable as script. The text a"b followed by a newline becomes "a\"b\n". Other
    // bytes are copied one by one, so UTF-8 characters come through whole.
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

// Lets quoted_list() below use the escaping, as a free function cannot reach the private member of
// the same name. Inside the class's methods the member is found first.
std::string quoted(const std::string &text) { return quote_text(text); }

// Two items a and b give {"a", "b"}; no items give {}.
std::string quoted_list(const std::vector<std::string> &items)
{
    std::string out = "{";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + quoted(items[i]);
    return out + "}";
}

// Whole numbers without a fraction, others with up to 12 significant digits.
std::string number(double n)
{
    // The checks guard the cast: infinities, NaN and values too large for a long long must not
    // reach it. So 3.0 prints as 3, while 2.5 and 1e15 fall through to snprintf, which gives 2.5
    // and 1e+15.
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15)
        return std::to_string(static_cast<long long>(n));
    // Twelve digits with sign, point and exponent, as in -1.23456789012e-308, take 19 characters,
    // so the buffer has room to spare.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.12g", n);
    return buffer;
}

// The result starts with a space so that callers can append it directly, and is empty without
// modifiers. Modifiers are written bare, not as text: "command down" and "shift down" give " using
// {command down, shift down}".
std::string using_part(const std::vector<std::string> &modifiers)
{
    if (modifiers.empty())
        return "";
    std::string out = " using {";
    for (std::size_t i = 0; i < modifiers.size(); ++i)
        out += (i ? ", " : "") + modifiers[i];
    return out + "}";
}

} // namespace

// Only a reference is kept, so the stream must outlive this object.
DryRunActions::DryRunActions(std::ostream &out) : out_(out) {}

// Only the application name is quoted here. The command is written as it comes, so callers must
// quote any text value they put in it.
void DryRunActions::tell(const std::string &app, const std::string &command)
{
    out_ << "tell application " << quoted(app) << " to " << command << '\n';
}

void DryRunActions::delay(double seconds) { out_ << "delay " << number(seconds) << '\n'; }

void DryRunActions::beep(int count) { out_ << "beep " << count << '\n'; }

void DryRunActions::say(const std::string &text) { out_ << "say " << quoted(text) << '\n'; }

void DryRunActions::notify(const std::string &text, const std::string &title, const std::string &subtitle)
{
    out_ << "display notification " << quoted(text);
    // An empty title or subtitle counts as not given and leaves its clause out.
    if (!title.empty())
        out_ << " with title " << quoted(title);
    if (!subtitle.empty())
        out_ << " subtitle " << quoted(subtitle);
    out_ << '\n';
}

std::string DryRunActions::shell(const std::string &command)
{
    out_ << "do shell script " << quoted(command) << '\n';
    // The command is not run, so there is no output to hand back.
    return "";
}

void DryRunActions::open_location(const std::string &url) { out_ << "open location " << quoted(url) << '\n'; }

void DryRunActions::activate(const std::string &app)
{
    // The name is folded the same way as in is_running(), so a script may activate an application
    // in one spelling and ask for it in another.
    started_.insert(fold_case(app));
    tell(app, "activate");
}

void DryRunActions::quit(const std::string &app) { tell(app, "quit"); }

void DryRunActions::media(const std::string &app, const std::string &command) { tell(app, command); }

void DryRunActions::set_sound_volume(const std::string &app, int percent)
{
    tell(app, "set sound volume to " + std::to_string(percent));
}

int DryRunActions::sound_volume(const std::string &app)
{
    // The read is printed too, but the reply is the constant even after set_sound_volume(), which
    // stores nothing.
    tell(app, "get sound volume");
    return kVolume;
}

void DryRunActions::set_output_volume(int percent) { out_ << "set volume output volume " << percent << '\n'; }

void DryRunActions::set_output_muted(bool muted)
{
    out_ << "set volume " << (muted ? "with" : "without") << " output muted\n";
}

std::pair<int, bool> DryRunActions::volume_settings()
{
    out_ << "get volume settings\n";
    return {kVolume, false};
}

void DryRunActions::empty_trash() { tell("Finder", "empty trash"); }

void DryRunActions::key_code(int code, const std::vector<std::string> &modifiers)
{
    tell("System Events", "key code " + std::to_string(code) + using_part(modifiers));
}

void DryRunActions::keystroke(const std::string &text, const std::vector<std::string> &modifiers)
{
    tell("System Events", "keystroke " + quoted(text) + using_part(modifiers));
}

// Tells modifier keys from characters by the ending " down": "shift down" prints key down shift,
// while "a" prints key down "a".
void DryRunActions::key_toggle(const std::string &key, bool down)
{
    const std::string suffix = " down";
    // The length test comes first because the subtraction is unsigned and would wrap around for a
    // short key. It is strict, so the text " down" alone is treated as a character key and not cut
    // to nothing.
    const bool modifier = key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
    tell("System Events", std::string(down ? "key down " : "key up ")
                              + (modifier ? key.substr(0, key.size() - suffix.size()) : quoted(key)));
}

DialogReply DryRunActions::display_dialog(const DialogRequest &request)
{
    out_ << "display dialog " << quoted(request.text);
    if (!request.title.empty())
        out_ << " with title " << quoted(request.title);
    if (!request.buttons.empty())
        out_ << " buttons " << quoted_list(request.buttons);
    if (!request.default_button.empty())
        out_ << " default button " << quoted(request.default_button);
    if (!request.cancel_button.empty())
        out_ << " cancel button " << quoted(request.cancel_button);
    // Decided by the flag and not by the text, because an empty default answer still asks for an
    // input field.
    if (request.wants_answer)
        out_ << " default answer " << quoted(request.default_answer);
    if (request.hidden_answer)
        out_ << " with hidden answer";
    if (!request.icon.empty())
        out_ << " with icon " << request.icon;
    // Zero or less means no time limit.
    if (request.giving_up_after > 0)
        out_ << " giving up after " << number(request.giving_up_after);
    out_ << '\n';
    // As if the default button were clicked; without buttons the dialog's default is OK.
    std::string button = request.default_button;
    // Without a default button the last one is taken: buttons "No" and "Yes" give "Yes".
    if (button.empty())
        button = request.buttons.empty() ? "OK" : request.buttons.back();
    // Nobody can type during a dry run, so the preset answer comes back unchanged.
    return DialogReply{button, request.default_answer, false};
}

DialogReply DryRunActions::display_alert(const std::string &text, const std::string &message,
                                         const std::vector<std::string> &buttons)
{
    out_ << "display alert " << quoted(text);
    if (!message.empty())
        out_ << " message " << quoted(message);
    if (!buttons.empty())
        out_ << " buttons " << quoted_list(buttons);
    out_ << '\n';
    // An alert is given no default button, so the last button counts as clicked, or OK when there
    // are none.
    return DialogReply{buttons.empty() ? "OK" : buttons.back(), "", false};
}

std::vector<std::string> DryRunActions::choose_from_list(const std::vector<std::string> &items,
                                                         const std::string &prompt,
                                                         const std::vector<std::string> &selected, bool multiple)
{
    out_ << "choose from list " << quoted_list(items);
    if (!prompt.empty())
        out_ << " with prompt " << quoted(prompt);
    if (!selected.empty())
        out_ << " default items " << quoted_list(selected);
    if (multiple)
        out_ << " with multiple selections allowed";
    out_ << '\n';
    // As if OK were clicked on what is preselected, or on the first item.
    if (!selected.empty())
        return selected;
    // front() on an empty list is undefined, so no items give an empty choice.
    return items.empty() ? std::vector<std::string>{} : std::vector<std::string>{items.front()};
}

std::string DryRunActions::clipboard()
{
    out_ << "get the clipboard\n";
    // Text given to set_clipboard() is only printed, so it does not come back here.
    return "";
}

void DryRunActions::set_clipboard(const std::string &text) { out_ << "set the clipboard to " << quoted(text) << '\n'; }

void DryRunActions::launch(const std::string &app)
{
    started_.insert(fold_case(app));
    tell(app, "launch");
}

bool DryRunActions::is_running(const std::string &app)
{
    out_ << "application " << quoted(app) << " is running\n";
    // Answers from what this object has seen started, not from the processes of the machine.
    return started_.count(fold_case(app)) > 0;
}

std::string DryRunActions::player_state(const std::string &app)
{
    tell(app, "get player state");
    return "stopped";
}

TrackInfo DryRunActions::current_track(const std::string &app)
{
    tell(app, "get current track");
    return TrackInfo{};
}

double DryRunActions::player_position(const std::string &app)
{
    tell(app, "get player position");
    return 0;
}

void DryRunActions::set_player_position(const std::string &app, double seconds)
{
    tell(app, "set player position to " + number(seconds));
}

std::vector<std::string> DryRunActions::process_names()
{
    tell("System Events", "get name of every process");
    return {};
}

bool DryRunActions::process_exists(const std::string &name)
{
    tell("System Events", "exists process " + quoted(name));
    return false;
}

bool DryRunActions::is_frontmost(const std::string &process)
{
    tell("System Events", "get frontmost of process " + quoted(process));
    return false;
}

void DryRunActions::set_frontmost(const std::string &process)
{
    tell("System Events", "set frontmost of process " + quoted(process) + " to true");
}

// The real folder is worked out and no line is printed, so later lines show the path a real run
// would use.
std::string DryRunActions::path_to(const std::string &folder) { return XdgFolders::path_to(folder); }

// The file is really read, so an ActionError for a missing or unreadable file reaches the script
// here as well.
std::string DryRunActions::read_file(const std::string &path) { return read_file_contents(path); }

std::string DryRunActions::application_for_id(const std::string &id)
{
    const std::string name = DesktopEntry::name_for_id(id);
    // The base class is asked only when no desktop entry gives a name for the id.
    return name.empty() ? Actions::application_for_id(id) : name;
}

// Shares the escaping with dry_run_objects.cpp, which cannot see the helpers in the unnamed
// namespace above.
std::string DryRunActions::quoted(const std::string &text) { return quote_text(text); }
