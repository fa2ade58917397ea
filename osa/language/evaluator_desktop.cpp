/*
 * Turns commands into calls on actions_: parameters are evaluated, converted and often clamped,
 * and the answer is wrapped as a Value. desktop_command() is the entry point and passes dialogs
 * and application commands to their own methods. Which application is meant usually comes from the
 * innermost tell block, read through current_target(), and the process helpers answer only while
 * that is System Events. What has no counterpart here is refused with error -1708.
 */
#include "evaluator.h"

#include "action_error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <unistd.h>

namespace {

// Clamping happens while the number is still a double, so a huge value cannot overflow the int:
// 150 gives 100 and -5 gives 0.
int percent(double n) { return static_cast<int>(std::clamp(std::nearbyint(n), 0.0, 100.0)); }

// These names reach actions_.media() unchanged, so one added here must also be known there.
bool is_media_command(const std::string &name)
{
    return name == "playpause" || name == "play" || name == "pause" || name == "stop" || name == "next track"
        || name == "previous track";
}

// `path to` names the folders in several ways; Actions knows one name for each.
std::string folder_name(const std::string &spoken)
{
    static const char *const kNames[][2] = {
        {"home folder", "home folder"}, {"home", "home folder"}, {"desktop", "desktop"},
        {"desktop folder", "desktop"}, {"documents folder", "documents folder"}, {"documents", "documents folder"},
        {"downloads folder", "downloads folder"}, {"downloads", "downloads folder"},
        {"music folder", "music folder"}, {"music", "music folder"}, {"pictures folder", "pictures folder"},
        {"pictures", "pictures folder"}, {"movies folder", "movies folder"}, {"movies", "movies folder"},
        {"temporary items", "temporary items"}, {"temporary items folder", "temporary items"},
        {"applications folder", "applications folder"}, {"applications", "applications folder"},
    };
    for (const auto &n : kNames)
        if (spoken == n[0])
            return n[1];
    // An unlisted name goes through as it is, which leaves the decision about it to
    // actions_.path_to().
    return spoken;
}

// `key down {command, shift}` names modifiers by bare words, which are no variables.
bool is_modifier_word(const Node &n)
{
    return n.kind == Node::Kind::Variable
        && (n.text == "command" || n.text == "control" || n.text == "option" || n.text == "shift");
}

std::vector<std::string> texts_of(const Value &v)
{
    std::vector<std::string> out;
    for (const Value &item : v.to_list())
        out.push_back(item.to_text());
    return out;
}

// An application's path on Linux is its program's: the first match on PATH, else its bare name.
std::string program_path(const std::string &name)
{
    const char *path = std::getenv("PATH");
    // A name with a slash is already a path, so it is not searched for.
    if (name.empty() || name.find('/') != std::string::npos || !path)
        return name;
    std::string dirs = path;
    // Each pass takes one entry between colons; at the last one `to` is the string's size, so
    // `from` passes the end and the loop stops. Empty entries are skipped by `to > from`: with
    // “/usr/bin::/bin” only /usr/bin and /bin are tried.
    for (std::size_t from = 0; from <= dirs.size();) {
        std::size_t to = dirs.find(':', from);
        if (to == std::string::npos)
            to = dirs.size();
        const std::string candidate = dirs.substr(from, to - from) + "/" + name;
        if (to > from && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = to + 1;
    }
    return name;
}

} // namespace

// Only the innermost tell block counts. If it addresses some other value, such as a list, the
// result is "" even when an application is told further out. Callers take "" to mean that no
// application is addressed.
std::string Evaluator::current_target() const
{
    if (targets_.empty())
        return "";
    const Value &target = targets_.back();
    if (target.type() != Value::Type::Application && target.type() != Value::Type::Object)
        return "";
    return target.string_value();
}

void Evaluator::unsupported_term(const std::string &term) const
{
    const std::string app = current_target();
    throw ActionError("“" + term + "”" + (app.empty() ? "" : " of application \"" + app + "\"")
                          + " is not supported on this system.",
                      -1708);
}

Value Evaluator::app_property(const std::string &app, const std::string &name)
{
    if (name == "running")
        return Value::boolean(actions_.is_running(app));
    if (name == "name")
        return Value::text(app);
    if (name == "player state")
        return Value::constant(actions_.player_state(app));
    if (name == "sound volume")
        return Value::integer(actions_.sound_volume(app));
    if (name == "player position")
        return Value::real(actions_.player_position(app));
    // Here nothing means “not known”, so app_extra_property() cannot pass on a property whose real
    // value is nothing; it would end in the error below.
    const Value extra = app_extra_property(app, name);
    if (!extra.is_nothing())
        return extra;
    throw ActionError("“" + name + "” of application \"" + app + "\" is not supported on this system.", -1708);
}

Value Evaluator::track_property(const Node &track, const std::string &name)
{
    std::string app = current_target();
    // `current track of application "Music"` overrides the told application. Without that part the
    // tell block has to supply one, or the property cannot be resolved.
    if (!track.children.empty()) {
        const Value of = evaluate(track.children.front());
        if (of.type() != Value::Type::Application)
            throw ActionError("Can’t get current track of " + of.source() + ".", -1728);
        app = of.string_value();
    }
    if (app.empty())
        throw ActionError("Can’t get " + name + " of current track.", -1728);
    return track_value(app, name);
}

Value Evaluator::track_value(const std::string &app, const std::string &name)
{
    // Unknown names are refused before the player is asked. Keep this list in step with the
    // branches below: whatever matches none of them is answered as the duration, so a name added
    // only here would return a length. For a track of 215.5 seconds that is 215500 in Spotify and
    // 215.5 elsewhere.
    if (name != "name" && name != "artist" && name != "album" && name != "duration" && name != "id"
        && name != "spotify url" && name != "url")
        throw ActionError("“" + name + " of current track” of application \"" + app + "\" is not supported on this system.",
                          -1708);
    const TrackInfo info = actions_.current_track(app);
    if (name == "name")
        return Value::text(info.name);
    if (name == "artist")
        return Value::text(info.artist);
    if (name == "album")
        return Value::text(info.album);
    if (name == "id" || name == "spotify url")
        return Value::text(info.id);
    if (name == "url")
        return Value::text(info.url);
    // Spotify counts a track's length in milliseconds; Music and the others in seconds.
    if (fold_case(app) == "spotify")
        return Value::integer(std::llround(info.duration * 1000));
    return Value::real(info.duration);
}

// The comparison ignores case, so the script may spell the application's name either way.
bool Evaluator::in_system_events() const { return fold_case(current_target()) == "system events"; }

// Answers only for the plain form `process "X"`. A numeric index, an `of` or a `whose` gives "",
// which tells the caller to treat the element in the general way.
std::string Evaluator::process_name(const Node &element)
{
    if (element.kind != Node::Kind::Element || element.text != "process" || element.names.front() != "index"
        || element.find("of") || element.find("whose") || !in_system_events())
        return "";
    const Value v = evaluate(element.children.front());
    return v.is_text() ? v.string_value() : "";
}

bool Evaluator::is_every_process(const Node &n) const
{
    if (!in_system_events())
        return false;
    // The bare word `processes` is parsed as a variable, so it is recognised by its text here
    // instead of being looked up.
    if (n.kind == Node::Kind::Variable)
        return n.text == "processes";
    return n.kind == Node::Kind::Element && n.text == "process" && n.names.front() == "every" && !n.find("of")
        && !n.find("whose");
}

// Nothing as a result means that this property is not covered here, not that it is empty;
// `frontmost` is covered only for a process given by name.
Value Evaluator::process_property(const Node &process, const std::string &name)
{
    if (name == "name" && is_every_process(process)) {
        Value::Items names;
        for (const std::string &n : actions_.process_names())
            names.push_back(Value::text(n));
        return Value::list(std::move(names));
    }
    if (name == "frontmost") {
        const std::string process_text = process_name(process);
        if (!process_text.empty())
            return Value::boolean(actions_.is_frontmost(process_text));
    }
    return Value();
}

std::vector<std::string> Evaluator::held_modifiers(const Node &command)
{
    const Node *using_node = command.find("using");
    if (!using_node)
        return {};
    const Value v = evaluate(*using_node);
    return at(*using_node, [&]() {
        std::vector<std::string> names;
        for (const Value &item : v.to_list()) {
            // Only constants such as `command down` are accepted; the text "command down" is
            // refused. The error is thrown inside at(), so it points at the `using` parameter.
            if (item.type() != Value::Type::Constant)
                throw ActionError("Can’t make " + item.source() + " into type constant.", -1700);
            names.push_back(item.string_value());
        }
        return names;
    });
}

std::vector<std::string> Evaluator::toggled_keys(const Node &keys)
{
    std::vector<const Node *> parts;
    // A literal list is split into nodes before anything is evaluated, because a modifier word can
    // only be recognised on its node. `key down {command, "a"}` gives “command down” and “a”.
    if (keys.kind == Node::Kind::List)
        for (const Node &item : keys.children)
            parts.push_back(&item);
    else
        parts.push_back(&keys);
    std::vector<std::string> names;
    for (const Node *part : parts) {
        if (is_modifier_word(*part)) {
            names.push_back(part->text + " down");
            continue;
        }
        const Value v = evaluate(*part);
        // A part may itself evaluate to a list, for instance a variable that holds several keys,
        // so its items are added one by one.
        for (const Value &item : v.to_list())
            names.push_back(item.type() == Value::Type::Constant ? item.string_value() : item.to_text());
    }
    return names;
}

Value Evaluator::desktop_command(const Node &node, bool &handled)
{
    // Holds for every branch up to the end, where an unknown name clears it. A name handled by an
    // earlier branch never reaches object_command() or app_command().
    handled = true;
    const std::string &name = node.text;
    const bool has_direct = !node.children.empty() && node.children.front().label.empty();
    if (name == "delay") {
        // A negative delay counts as 0, as does a missing one.
        actions_.delay(has_direct ? std::max(0.0, direct(node).to_number()) : 0);
        return Value();
    }
    if (name == "beep") {
        // The count is clamped before it is narrowed to int, so `beep 500` asks for 100 and a
        // missing number means one.
        actions_.beep(has_direct ? static_cast<int>(std::clamp(direct(node).to_integer(), 0LL, 100LL)) : 1);
        return Value();
    }
    if (name == "say") {
        actions_.say(direct(node).to_text());
        return Value();
    }
    if (name == "display notification") {
        const std::string text = has_direct ? direct(node).to_text() : "";
        actions_.notify(text, labeled_text(node, "title"), labeled_text(node, "subtitle"));
        return Value();
    }
    // The privileges parameter is judged by its value: when it evaluates to false, the command
    // runs as usual.
    if (name == "do shell script") {
        // Asking for a password and running as root is left to the user's own tools.
        if (const Node *admin = node.find("administrator privileges"))
            if (evaluate(*admin).to_boolean())
                throw ActionError("“do shell script … with administrator privileges” is not supported on this system.",
                                  -1708);
        return Value::text(actions_.shell(direct(node).to_text()));
    }
    if (name == "open location") {
        actions_.open_location(direct(node).to_text());
        return Value();
    }
    if (name == "set volume") {
        // Parameters take effect one at a time in the order written, so those before an
        // unsupported one have already been applied when it throws. A bare number uses the old
        // scale from 0 to 7: 3.5 becomes 50, and 4 becomes 57.14 and then 57.
        for (const Node &parameter : node.children) {
            const Value v = evaluate(parameter);
            if (parameter.label == "output volume")
                actions_.set_output_volume(at(parameter, [&]() { return percent(v.to_number()); }));
            else if (parameter.label == "input volume")
                actions_.set_input_volume(at(parameter, [&]() { return percent(v.to_number()); }));
            else if (parameter.label == "output muted")
                actions_.set_output_muted(at(parameter, [&]() { return v.to_boolean(); }));
            else if (parameter.label.empty())
                actions_.set_output_volume(at(parameter, [&]() { return percent(v.to_number() * 100 / 7); }));
            else
                throw ActionError("“set volume " + parameter.label + "” is not supported on this system.", -1708);
        }
        return Value();
    }
    if (name == "volume settings") {
        const auto settings = actions_.volume_settings();
        Value::Fields fields{{"output volume", Value::integer(settings.first)}};
        // A system without a microphone still has its output's settings.
        try {
            fields.emplace_back("input volume", Value::integer(actions_.input_volume()));
        } catch (const ActionError &) {
            fields.emplace_back("input volume", Value::missing());
        }
        // A fixed value, present so that scripts find the field; Actions is not asked for it.
        fields.emplace_back("alert volume", Value::integer(100));
        fields.emplace_back("output muted", Value::boolean(settings.second));
        return Value::record(std::move(fields));
    }
    if (name == "system attribute") {
        if (!has_direct)
            throw ActionError("“system attribute” without a name is not supported on this system.", -1708);
        const Value v = direct(node);
        if (v.is_number())
            throw ActionError("“system attribute” with a Gestalt selector is not supported on this system.", -1708);
        return Value::text(actions_.system_attribute(v.to_text()));
    }
    if (name == "path to") {
        // The folder is read from the node's text without evaluation. `frontmost application` is
        // tested first, as it names a program and would otherwise be passed on as a folder.
        const Node &folder = node.children.front();
        if (folder.kind == Node::Kind::String && folder.text == "frontmost application")
            return Value::file(program_path(actions_.frontmost_process()));
        if (folder.kind != Node::Kind::String)
            throw ActionError("“path to” an application or script is not supported on this system.", -1708);
        return Value::file(actions_.path_to(folder_name(folder.text)));
    }
    if (name == "clipboard")
        return Value::text(actions_.clipboard());
    if (name == "set the clipboard to") {
        // The first text item delimiter is handed over for joining a list into one text: with “,”
        // set, {"a", "b"} becomes “a,b”.
        actions_.set_clipboard(direct(node).to_text(first_delimiter()));
        return Value();
    }
    if (name == "exists") {
        // Tries the narrow forms first: a named process, then the current track. Only then is the
        // operand evaluated, and the answer depends on whether it is a list, a window or another
        // named object.
        std::string process = process_name(node.children.front());
        const Node &what = node.children.front();
        // A track counts as existing while the told player is not stopped, so a paused one still
        // has its track.
        if (process.empty() && what.kind == Node::Kind::Property && what.text == "current track"
            && !current_target().empty())
            return Value::boolean(actions_.player_state(current_target()) != "stopped");
        if (process.empty()) {
            const Value v = evaluate(what);
            // For a list, existing means having at least one item.
            if (v.is_list())
                return Value::boolean(!v.items().empty());
            const AppObject *object = v.app_object();
            if (object && object->kind == "window" && object->index > 0) {
                // A window is there while its program runs and the window manager knows it.
                if (object->container && object->container->kind == "desktop")
                    return Value::boolean(true);
                const std::string owner = object->container ? object->container->name : object->app;
                // The process is checked before its window, so a program that is not running gives
                // false without the window manager being asked.
                if (!actions_.process_exists(owner))
                    return Value::boolean(false);
                try {
                    return Value::boolean(actions_.window_bounds(owner, static_cast<int>(object->index)).size() == 4);
                } catch (const ActionError &e) {
                    // -1728 is the error for an object that cannot be found, which is a plain “no”
                    // here. Other errors are real failures and must reach the script.
                    if (e.number() != -1728)
                        throw;
                    return Value::boolean(false);
                }
            }
            // Without a name there is nothing to look up, so this is an error instead of a false
            // that would look like an answer.
            if (!object || object->name.empty())
                unsupported_term("exists " + node.children.front().raw);
            process = object->name;
        }
        return Value::boolean(actions_.process_exists(process));
    }
    // A flag of its own keeps `handled` true for the branches below. If object_command() cleared
    // the shared one, a dialog could be shown and its command then still be reported as not
    // understood.
    bool object_handled = false;
    const Value object_result = object_command(node, object_handled);
    if (object_handled)
        return object_result;
    if (name == "display dialog")
        return display_dialog(node);
    if (name == "display alert")
        return display_alert(node);
    if (name == "choose from list")
        return choose_from_list(node);
    // Each name here needs its own branch in app_command(), media commands aside: its last branch
    // sends whatever is left to actions_.media().
    if (is_media_command(name) || name == "activate" || name == "quit" || name == "launch" || name == "reopen"
        || name == "empty trash" || name == "key code" || name == "keystroke" || name == "key down" || name == "key up" || name == "set sound volume"
        || name == "sound volume")
        return app_command(node);
    handled = false;
    return Value();
}

// The first four commands accept an application as their direct parameter and fall back on the
// tell block. All the others work only on the told application.
Value Evaluator::app_command(const Node &node)
{
    const std::string &name = node.text;
    if (name == "activate" || name == "quit" || name == "launch" || name == "reopen") {
        std::string app;
        if (!node.children.empty() && node.children.front().label.empty()) {
            const Value target = evaluate(node.children.front());
            if (target.type() != Value::Type::Application)
                throw ActionError("Can’t make " + target.source() + " into type application.", -1700);
            app = target.string_value();
        } else {
            app = current_target();
        }
        // With no application to act on, these commands quietly do nothing, while the ones further
        // down raise an error.
        if (app.empty())
            return Value();
        // `reopen` has no action of its own and does the same as `activate`.
        if (name == "quit")
            actions_.quit(app);
        else if (name == "launch")
            actions_.launch(app);
        else
            actions_.activate(app);
        return Value();
    }
    const std::string app = current_target();
    if (app.empty())
        throw ActionError("script doesn’t understand the “" + name + "” message.", -1708);
    const std::string lowered = fold_case(app);
    if (name == "empty trash" || name == "key code" || name == "keystroke" || name == "key down" || name == "key up") {
        // Emptying the trash belongs to Finder and the keyboard commands to System Events. The
        // check comes before any parameter is evaluated, so telling the wrong application has no
        // side effects.
        const bool understood = name == "empty trash" ? lowered == "finder" : lowered == "system events";
        if (!understood)
            throw ActionError(app + " got an error: " + app + " doesn’t understand the “" + name + "” message.", -1708);
    }
    if (name == "empty trash") {
        actions_.empty_trash();
    } else if (name == "key code") {
        const Value codes = direct(node);
        // The modifiers are worked out before the first key is sent, so a bad `using` sends
        // nothing. Every code in the list is then sent with the same modifiers; one that is no
        // integer stops the loop after the earlier ones have gone out.
        const std::vector<std::string> held = held_modifiers(node);
        for (const Value &code : codes.to_list())
            actions_.key_code(static_cast<int>(code.to_integer()), held);
    } else if (name == "keystroke") {
        const std::string text = direct(node).to_text();
        const std::vector<std::string> held = held_modifiers(node);
        actions_.keystroke(text, held);
    } else if (name == "key down" || name == "key up") {
        // The full list of keys is built before the first is toggled, so a part that fails to
        // evaluate leaves no key held down by this command.
        for (const std::string &key : toggled_keys(node.children.front()))
            actions_.key_toggle(key, name == "key down");
    } else if (name == "set sound volume") {
        actions_.set_sound_volume(app, percent(direct(node).to_number()));
    } else if (name == "sound volume") {
        return Value::integer(actions_.sound_volume(app));
    } else {
        actions_.media(app, name);
    }
    return Value();
}

Value Evaluator::display_dialog(const Node &node)
{
    DialogRequest request;
    request.text = direct(node).to_text();
    request.title = labeled_text(node, "title");
    const auto button_name = [&](const char *label) -> std::string {
        const Node *child = node.find(label);
        if (!child)
            return "";
        const Value v = evaluate(*child);
        if (v.is_number()) {
            // Buttons are numbered from 1: with {"No", "Yes"}, `default button 2` gives “Yes”.
            // Numbers outside the list are refused before the index is used.
            const long long i = v.to_integer();
            if (i < 1 || i > static_cast<long long>(request.buttons.size()))
                throw ActionError("Can’t get button " + std::to_string(i) + ".", -1728);
            return request.buttons[static_cast<std::size_t>(i - 1)];
        }
        return v.to_text();
    };
    // The buttons must be stored before button_name() is called, as it looks numbers up in
    // request.buttons.
    if (const Node *buttons = node.find("buttons"))
        request.buttons = texts_of(evaluate(*buttons));
    request.default_button = button_name("default button");
    request.cancel_button = button_name("cancel button");
    if (const Node *answer = node.find("default answer")) {
        request.wants_answer = true;
        request.default_answer = evaluate(*answer).to_text();
    }
    if (const Node *hidden = node.find("hidden answer"))
        request.hidden_answer = evaluate(*hidden).to_boolean();
    if (const Node *icon = node.find("icon")) {
        const Value v = evaluate(*icon);
        static const char *const kIcons[] = {"stop", "note", "caution"};
        // A number is clamped into the table, so 0 gives “stop” and both 2 and 7 give “caution”.
        // Text is passed on unchanged.
        request.icon = v.is_number() ? kIcons[std::clamp(v.to_integer(), 0LL, 2LL)] : v.to_text();
    }
    if (const Node *give_up = node.find("giving up after"))
        request.giving_up_after = std::max(0.0, evaluate(*give_up).to_number());
    const DialogReply reply = actions_.display_dialog(request);
    Value::Fields fields{{"button returned", Value::text(reply.button)}};
    // Which fields the record has depends on what the script asked for, not on the reply, so a
    // script that gave a default answer can count on “text returned”.
    if (request.wants_answer)
        fields.emplace_back("text returned", Value::text(reply.text));
    if (request.giving_up_after > 0)
        fields.emplace_back("gave up", Value::boolean(reply.gave_up));
    return Value::record(std::move(fields));
}

Value Evaluator::display_alert(const Node &node)
{
    // `display alert "x" as critical` reads as a coercion; the kind only changes the icon.
    const auto unwrap = [](const Node *n) {
        // Only the three alert kinds are stripped, however many are stacked; a real coercion such
        // as `as text` stays and is evaluated. A null node passes through, which covers a missing
        // `message`.
        while (n && n->kind == Node::Kind::Coerce
               && (n->text == "critical" || n->text == "informational" || n->text == "warning"))
            n = &n->children.front();
        return n;
    };
    const Node *text_node = unwrap(&node.children.front());
    const std::string text = evaluate(*text_node).to_text();
    const Node *message_node = unwrap(node.find("message"));
    const std::string message = message_node ? evaluate(*message_node).to_text() : "";
    std::vector<std::string> buttons;
    if (const Node *b = node.find("buttons"))
        buttons = texts_of(evaluate(*b));
    const DialogReply reply = actions_.display_alert(text, message, buttons);
    Value::Fields fields{{"button returned", Value::text(reply.button)}};
    if (node.find("giving up after"))
        fields.emplace_back("gave up", Value::boolean(reply.gave_up));
    return Value::record(std::move(fields));
}

Value Evaluator::choose_from_list(const Node &node)
{
    const std::vector<std::string> items = texts_of(direct(node));
    std::vector<std::string> selected;
    if (const Node *d = node.find("default items"))
        selected = texts_of(evaluate(*d));
    const Node *multiple = node.find("multiple selections allowed");
    // Left out, the parameter means a single selection.
    const bool many = multiple && evaluate(*multiple).to_boolean();
    const std::vector<std::string> chosen = actions_.choose_from_list(items, labeled_text(node, "prompt"), selected, many);
    // No choice gives false and not an empty list, so scripts can compare the result with false.
    // Otherwise the result is a list, even for one item.
    if (chosen.empty())
        return Value::boolean(false);
    Value::Items out;
    for (const std::string &c : chosen)
        out.push_back(Value::text(c));
    return Value::list(std::move(out));
}
