#include "dry_run_actions.h"

#include "value.h"

namespace {

std::string quoted(const std::string &text) { return Value::text(text).source(); }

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

DryRunActions::DryRunActions(std::ostream &out) : out_(out) {}

void DryRunActions::tell(const std::string &app, const std::string &command)
{
    out_ << "tell application " << quoted(app) << " to " << command << '\n';
}

void DryRunActions::delay(double seconds) { out_ << "delay " << Value::number(seconds).to_text() << '\n'; }

void DryRunActions::beep(int count) { out_ << "beep " << count << '\n'; }

void DryRunActions::say(const std::string &text) { out_ << "say " << quoted(text) << '\n'; }

void DryRunActions::notify(const std::string &text, const std::string &title, const std::string &subtitle)
{
    out_ << "display notification " << quoted(text);
    if (!title.empty())
        out_ << " with title " << quoted(title);
    if (!subtitle.empty())
        out_ << " subtitle " << quoted(subtitle);
    out_ << '\n';
}

std::string DryRunActions::shell(const std::string &command)
{
    out_ << "do shell script " << quoted(command) << '\n';
    return "";
}

void DryRunActions::open_location(const std::string &url) { out_ << "open location " << quoted(url) << '\n'; }

void DryRunActions::activate(const std::string &app) { tell(app, "activate"); }

void DryRunActions::quit(const std::string &app) { tell(app, "quit"); }

void DryRunActions::media(const std::string &app, const std::string &command) { tell(app, command); }

void DryRunActions::set_sound_volume(const std::string &app, int percent)
{
    tell(app, "set sound volume to " + std::to_string(percent));
}

int DryRunActions::sound_volume(const std::string &app)
{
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
