/*
 * Gives script terms such as "process 1", "front window" or "desktop" a meaning: builds AppObject
 * values for them, reads and sets their properties, and runs a few commands of particular
 * applications. An AppObject only describes its target by application, kind, name, index and
 * container; properties such as bounds are fetched through actions_ when asked for. object_element
 * and object_term build these values, which object_property and set_object_property then act on.
 * The top of targets_ is the told object that bare names refer to. An empty Value, a false result
 * or a cleared handled flag means the name was not recognised, while a refused request throws
 * ActionError.
 */
#include "evaluator.h"

#include "action_error.h"
#include "app_object.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The objects an application's dictionary names that this system has counterparts for:
// System Events' processes and their windows, its appearance preferences, any application's
// windows, Finder's desktop. Everything else stays "not supported", naming the construct.

namespace {

using ObjectPtr = std::shared_ptr<const AppObject>;

// Both spellings are accepted in whatever case the script uses, because the name is folded before
// the comparison.
bool is_iterm(const std::string &app)
{
    const std::string lowered = fold_case(app);
    return lowered == "iterm" || lowered == "iterm2";
}

bool is_iterm_session_term(const std::string &name)
{
    return name == "current window" || name == "current terminal" || name == "current tab"
        || name == "current session" || name == "last session" || name == "first session";
}

// Index 0 marks an object that is not picked by number; windows carry a position counted from 1.
// The container is the process or desktop a window was asked of, and stays null when there is
// none.
ObjectPtr make_object(const std::string &app, const std::string &kind, const std::string &name, long long index,
                      ObjectPtr container = nullptr)
{
    auto object = std::make_shared<AppObject>();
    object->app = app;
    object->kind = kind;
    object->name = name;
    object->index = index;
    object->container = std::move(container);
    return object;
}

// The comparison is exact, so the class must arrive in lower case. The two raw class forms count
// as processes too, which lets object_element and the property methods treat all four spellings
// alike.
bool is_process_class(const std::string &c)
{
    return c == "process" || c == "application process" || c == "«class prcs»" || c == "«class pcap»";
}

bool has_processes(const std::string &app)
{
    const std::string a = fold_case(app);
    return a == "system events" || a == "finder";
}

// The words a `whose` clause is made of, to find the clause that asks for the process in front.
bool mentions(const Node &node, const std::string &word)
{
    if ((node.kind == Node::Kind::Variable || node.kind == Node::Kind::Property) && node.text == word)
        return true;
    // Recursion reaches the word at whatever depth it stands, so "frontmost is true" matches
    // although the word sits below the comparison node.
    return std::any_of(node.children.begin(), node.children.end(), [&](const Node &c) { return mentions(c, word); });
}

Value integers(const std::vector<int> &numbers)
{
    Value::Items items;
    for (int n : numbers)
        items.push_back(Value::integer(n));
    return Value::list(std::move(items));
}

// Demands exactly count items and throws -1700 otherwise, so callers may index the result without
// a check of their own. Four numbers are asked for bounds and two for a position or a size.
std::vector<int> numbers_of(const Value &v, std::size_t count, const std::string &what)
{
    const Value::Items items = v.to_list();
    if (items.size() != count)
        throw ActionError("Can’t make " + v.source() + " into " + what + ".", -1700);
    std::vector<int> out;
    for (const Value &item : items)
        out.push_back(static_cast<int>(item.to_integer()));
    return out;
}

const char *const kEnumerationWords[] = {"off", "one", "all", "playing", "paused", "stopped", "fast forwarding",
                                         "rewinding", "yes", "no", "ask"};

} // namespace

// An exact match against the table, with no case folding here, so a word in capitals is not found.
bool Evaluator::is_enumeration_word(const std::string &word)
{
    return std::any_of(std::begin(kEnumerationWords), std::end(kEnumerationWords),
                       [&](const char *w) { return word == w; });
}

// Only the innermost target counts. If it is neither an application nor an object the result is an
// empty Value, and callers then act as if nothing were told, even when an outer target is an
// application.
Value Evaluator::implied_container() const
{
    if (targets_.empty())
        return Value();
    const Value &t = targets_.back();
    return t.type() == Value::Type::Application || t.type() == Value::Type::Object ? t : Value();
}

// Always throws -1708. The noreturn mark is what allows object_property to end on this call
// without a return statement.
[[noreturn]] static void unsupported_object(const AppObject &object, const std::string &what)
{
    throw ActionError("“" + what + " of " + object.specifier() + "” of application \"" + object.app
                          + "\" is not supported on this system.",
                      -1708);
}

// Resolves an element such as "window 2" or "every process whose visible is true". The node must
// have at least one entry in names, as the selector is read from the front without a check. An
// empty Value says that no rule here covers the element.
Value Evaluator::object_element(const Node &node, const Value &container)
{
    const std::string &cls = node.text;
    const std::string &selector = node.names.front();
    const AppObject *owner = container.app_object();
    // The application is named by the object when there is one; otherwise the container itself
    // must be the application, and its string is the name.
    const std::string app = owner ? owner->app : container.string_value();
    const Node *filter = node.find("whose");
    const Node *argument = nullptr;
    // Labelled children such as the "whose" clause are passed over; the first one without a label
    // is the index or name expression.
    for (const Node &child : node.children)
        if (child.label.empty()) {
            argument = &child;
            break;
        }
    if (is_iterm(app) && (cls == "session" || cls == "terminal" || cls == "tab") && selector != "every")
        return Value::object(make_object(app, "session", "", 1));
    // Processes belong to the application itself, so an object as container never matches here.
    if (is_process_class(cls) && !owner && has_processes(app)) {
        // "application process" keeps its own word as the kind, and so as the answer to "class";
        // the other three spellings all become "process".
        const std::string kind = cls == "application process" ? cls : "process";
        const auto process = [&](const std::string &name) { return make_object(app, kind, name, 0); };
        std::vector<std::string> names;
        if (filter && mentions(*filter, "frontmost")) {
            names.push_back(actions_.frontmost_process());
        } else if (selector == "index" && argument) {
            const Value key = evaluate(*argument);
            // A text key names the process directly. The object is built without consulting the
            // process list, so this line does not fail for a name that is not running.
            if (key.is_text())
                return Value::object(process(key.string_value()));
            names = actions_.process_names();
            const long long i = key.to_integer();
            // Script indexes start at 1. With three processes, 3 picks names[2], while 0, -1 and 4
            // throw -1728 before the vector is touched.
            if (i < 1 || i > static_cast<long long>(names.size()))
                throw ActionError("Can’t get " + kind + " " + std::to_string(i) + " of application \"" + app + "\".",
                                  -1728);
            return Value::object(process(names[static_cast<std::size_t>(i - 1)]));
        } else {
            names = actions_.process_names();
            if (filter) {
                std::vector<std::string> kept;
                for (const std::string &name : names) {
                    // The candidate becomes the told object while the clause is tested, so a bare
                    // "visible" or "name" in it is read from this process through
                    // implied_container.
                    targets_.push_back(Value::object(process(name)));
                    bool keep = false;
                    try {
                        keep = condition(*filter);
                    } catch (...) {
                        // The stack must be level again before the error travels on; a leftover
                        // candidate would be taken as the told object by whatever runs next.
                        targets_.pop_back();
                        throw;
                    }
                    targets_.pop_back();
                    if (keep)
                        kept.push_back(name);
                }
                names = kept;
            }
        }
        // "every" gives a list even when nothing matched, so an empty result is {} and not an
        // error. The single selectors below need at least one name and throw -1728 without it.
        if (selector == "every") {
            Value::Items items;
            for (const std::string &name : names)
                items.push_back(Value::object(process(name)));
            return Value::list(std::move(items));
        }
        if (names.empty())
            throw ActionError("Can’t get " + selector + " " + kind + " of application \"" + app + "\" whose ….", -1728);
        return Value::object(process(selector == "last" ? names.back() : names.front()));
    }
    // Finder's own windows are file browser windows, which have no counterpart here.
    if (cls == "window" && (!owner || is_process_class(owner->kind)) && (owner || fold_case(app) != "finder")) {
        long long index = 0;
        if (selector == "index" && argument) {
            const Value key = evaluate(*argument);
            // Windows are found by number only; a name as key gives the empty Value.
            if (!key.is_number())
                return Value();
            index = key.to_integer();
        } else if (selector == "first" || selector == "front" || selector == "1st") {
            index = 1;
        } else {
            return Value();
        }
        // Clauses on windows are not evaluated. Giving up here keeps the filter from being
        // silently ignored.
        if (filter)
            return Value();
        // A window of a process keeps that process as its container, because object_property needs
        // the name of the process to ask for the right window.
        return Value::object(make_object(app, "window", "", index, container.app_object_shared()));
    }
    return Value();
}

// Resolves a name that stands for an object rather than for a property value. Callers try it
// before object_property, which throws for names it does not know; the empty Value returned here
// lets them go on to that step.
Value Evaluator::object_term(const std::string &name, const Value &container)
{
    const AppObject *owner = container.app_object();
    const std::string app = owner ? owner->app : container.string_value();
    const std::string lowered = fold_case(app);
    if (is_iterm(app) && is_iterm_session_term(name))
        return Value::object(make_object(app, "session", "", 1));
    if (!owner && lowered == "system events" && name == "appearance preferences")
        return Value::object(make_object(app, name, "", 0));
    if (!owner && lowered == "finder" && name == "desktop")
        return Value::object(make_object(app, name, "", 0));
    if (!owner && has_processes(app) && (name == "processes" || name == "application processes")) {
        Value::Items items;
        // Cutting the last two letters turns the plural into the kind: "processes" becomes
        // "process" and "application processes" becomes "application process".
        for (const std::string &process : actions_.process_names())
            items.push_back(Value::object(make_object(app, name.substr(0, name.size() - 2), process, 0)));
        return Value::list(std::move(items));
    }
    // Plain "window" is accepted only of the desktop, and "front window" also of an application or
    // a process. Finder itself is left out when it is asked directly, but its desktop passes
    // because it is an owner.
    if ((name == "front window" || (owner && owner->kind == "desktop" && name == "window"))
        && (!owner || is_process_class(owner->kind) || owner->kind == "desktop") && (owner || lowered != "finder"))
        return Value::object(make_object(app, "window", "", 1, container.app_object_shared()));
    return Value();
}

// Reads one property, trying the kinds in turn, and ends in the -1708 error when none matches.
// Unlike object_term it never returns an empty Value to mean an unknown name.
Value Evaluator::object_property(const AppObject &object, const std::string &name)
{
    if (name == "class")
        return Value::constant(object.kind);
    // The track object holds nothing but the application, so each read goes to track_value and
    // describes the track at that moment.
    if (object.kind == "current track")
        return track_value(object.app, name);
    if (is_iterm(object.app) && is_iterm_session_term(name))
        return Value::object(make_object(object.app, "session", "", 1));
    if (is_process_class(object.kind)) {
        if (name == "name" || name == "displayed name" || name == "short name" || name == "title")
            return Value::text(object.name);
        if (name == "frontmost")
            return Value::boolean(actions_.is_frontmost(object.name));
        // Visible is answered by whether the process exists; a hidden state is not looked up here.
        if (name == "visible")
            return Value::boolean(actions_.process_exists(object.name));
    }
    // The window of the desktop stands for the whole screen, so its bounds come from screen_bounds
    // and its index is not used.
    const bool desktop_window = object.kind == "window" && object.container && object.container->kind == "desktop";
    if (object.kind == "window" && (name == "bounds" || name == "position" || name == "size")) {
        // For window 1 of process "Safari" the application is System Events but the window belongs
        // to Safari, so the name of the container is used. A window asked of an application
        // directly has no container and uses the application's name.
        const std::string owner = object.container && !desktop_window ? object.container->name : object.app;
        const std::vector<int> b = desktop_window ? actions_.screen_bounds()
                                                  : actions_.window_bounds(owner, static_cast<int>(object.index));
        // Any answer without four numbers is treated as no such window. The check must come before
        // b[2] and b[3] are read below.
        if (b.size() != 4)
            throw ActionError("Can’t get " + name + " of " + object.specifier() + ".", -1728);
        if (name == "bounds")
            return integers(b);
        if (name == "position")
            return integers({b[0], b[1]});
        // Bounds are left, top, right, bottom. From {100, 50, 500, 350} the position is {100, 50}
        // and the size is {400, 300}.
        return integers({b[2] - b[0], b[3] - b[1]});
    }
    if (object.kind == "appearance preferences" && name == "dark mode")
        return Value::boolean(actions_.dark_mode());
    // The reference is wrapped in a fresh shared copy because object_term takes a Value. The
    // window it returns has that desktop as container, which is how desktop_window above
    // recognises it later.
    if (object.kind == "desktop" && name == "window")
        return object_term(name, Value::object(std::make_shared<AppObject>(object)));
    unsupported_object(object, name);
}

// Either carries out the change or throws; names that do not fit the kind end in the unsupported
// error. Callers can therefore treat a normal return as done.
void Evaluator::set_object_property(const AppObject &object, const std::string &name, const Value &value)
{
    if (is_process_class(object.kind) && name == "frontmost") {
        // False is accepted and does nothing, since no other process is named that could come to
        // the front instead.
        if (value.to_boolean())
            actions_.set_frontmost(object.name);
        return;
    }
    if (is_process_class(object.kind) && name == "visible") {
        // Showing a process also brings it to the front, as set_frontmost is the call used for
        // true.
        if (value.to_boolean())
            actions_.set_frontmost(object.name);
        else
            actions_.hide_process(object.name);
        return;
    }
    const bool desktop_window = object.kind == "window" && object.container && object.container->kind == "desktop";
    // The desktop's window can be read but not changed, so it skips this block and is refused at
    // the end.
    if (object.kind == "window" && !desktop_window && (name == "bounds" || name == "position" || name == "size")) {
        const std::string owner = object.container ? object.container->name : object.app;
        const int index = static_cast<int>(object.index);
        std::vector<int> b;
        if (name == "bounds") {
            b = numbers_of(value, 4, "bounds");
        } else {
            // The value is checked before the window is asked for its bounds, so a malformed pair
            // fails with -1700 whether or not the window exists.
            const std::vector<int> pair = numbers_of(value, 2, name == "size" ? "a size" : "a position");
            b = actions_.window_bounds(owner, index);
            if (b.size() != 4)
                throw ActionError("Can’t get bounds of " + object.specifier() + ".", -1728);
            // Moving keeps the size and resizing keeps the top left corner. With bounds {100, 50,
            // 500, 350}, position {0, 0} gives {0, 0, 400, 300} and size {200, 100} gives {100,
            // 50, 300, 150}. The right side is read in full before b is replaced.
            if (name == "position")
                b = {pair[0], pair[1], pair[0] + b[2] - b[0], pair[1] + b[3] - b[1]};
            else
                b = {b[0], b[1], b[0] + pair[0], b[1] + pair[1]};
        }
        actions_.set_window_bounds(owner, index, b);
        return;
    }
    if (object.kind == "appearance preferences" && name == "dark mode") {
        actions_.set_dark_mode(value.to_boolean());
        return;
    }
    unsupported_object(object, "set " + name);
}

// Properties of the application itself. An empty Value means the name is not one of these and
// leaves the decision to the caller.
Value Evaluator::app_extra_property(const std::string &app, const std::string &name)
{
    if (name == "running")
        return Value::boolean(actions_.is_running(app));
    if (name == "frontmost")
        return Value::boolean(actions_.is_frontmost(app));
    if (name == "shuffling" || name == "shuffle enabled")
        return Value::boolean(actions_.shuffling(app));
    // The mode has three values but this property only two: "one" and "all" both read as true. The
    // song repeat property below returns the mode itself.
    if (name == "repeating")
        return Value::boolean(actions_.repeating(app) != "off");
    if (name == "song repeat")
        return Value::constant(actions_.repeating(app));
    if (name == "playing")
        return Value::boolean(actions_.player_state(app) == "playing");
    // `set t to current track`: read when its properties are asked for, as a Mac does.
    if (name == "current track")
        return Value::object(make_object(app, name, "", 0));
    // VLC counts its position in whole seconds and calls it the current time.
    if (name == "current time" && fold_case(app) == "vlc")
        return Value::integer(std::llround(actions_.player_position(app)));
    return Value();
}

// Returns true when the name was recognised, even if nothing had to be done, and false when it was
// not. assign_property relies on this to tell a finished assignment from an unsupported one.
bool Evaluator::set_app_property(const std::string &app, const std::string &name, const Value &value)
{
    if (name == "frontmost") {
        if (value.to_boolean())
            actions_.activate(app);
        return true;
    }
    if (name == "current time" && fold_case(app) == "vlc") {
        actions_.set_player_position(app, value.to_number());
        return true;
    }
    if (name == "shuffling" || name == "shuffle enabled") {
        actions_.set_shuffling(app, value.to_boolean());
        return true;
    }
    if (name == "repeating") {
        // A boolean cannot express "one", so true always selects "all"; only song repeat can set
        // the single track mode.
        actions_.set_repeating(app, value.to_boolean() ? "all" : "off");
        return true;
    }
    if (name == "song repeat") {
        const std::string mode = value.to_text();
        // The mode is checked here so that only the three known words reach set_repeating; others
        // throw -1700.
        if (mode != "off" && mode != "one" && mode != "all")
            throw ActionError("Can’t make " + value.source() + " into type song repeat.", -1700);
        actions_.set_repeating(app, mode);
        return true;
    }
    if (name == "sound volume") {
        // Clamping comes first, then adding 0.5 before the cast rounds to the nearest whole
        // number: 49.6 becomes 50, 120 becomes 100 and -5 becomes 0.
        actions_.set_sound_volume(app, static_cast<int>(std::clamp(value.to_number(), 0.0, 100.0) + 0.5));
        return true;
    }
    return false;
}

// Returns false to say that the name is not a property of the told object and is still unassigned.
bool Evaluator::assign_in_target(const std::string &name, const Value &value)
{
    // `set frontmost to true` in `tell process "X"`, `set shuffling to true` in `tell application "Spotify"`:
    // a property of the told object, when the script has no variable of that name.
    static const char *const kSettable[] = {"frontmost", "visible", "bounds", "position", "size", "shuffling", "repeating"};
    if (std::none_of(std::begin(kSettable), std::end(kSettable), [&](const char *w) { return name == w; }))
        return false;
    // A local, a global or a script property of the same name wins over the told object. At least
    // one scope must be open, as the back of scopes_ is read without a check.
    if (scopes_.back().locals.count(name) || is_global(name) || script_property(name))
        return false;
    const Value target = implied_container();
    // With an object as target a listed name that does not fit it throws, for example "shuffling"
    // in a process. With an application as target the same mismatch only returns false.
    if (const AppObject *object = target.app_object()) {
        set_object_property(*object, name, value);
        return true;
    }
    if (target.type() == Value::Type::Application)
        return set_app_property(target.string_value(), name, value);
    return false;
}

// A file value already holds its path. Text with a colon and no leading slash is read as an HFS
// path whose disk name is dropped: "Disk:Users:me" becomes "/Users/me". Other text is returned
// unchanged.
std::string Evaluator::posix_path_for(const Value &v) const
{
    if (v.type() == Value::Type::File)
        return v.string_value();
    std::string path = v.to_text();
    if (!path.empty() && path.front() != '/' && path.find(':') != std::string::npos) {
        path = path.substr(path.find(':'));
        std::replace(path.begin(), path.end(), ':', '/');
    }
    return path;
}

// Runs commands that belong to particular applications. The flag starts as true and is cleared
// only at the very end, so every early return counts as handled even when its result is an empty
// Value.
Value Evaluator::object_command(const Node &node, bool &handled)
{
    handled = true;
    const std::string &name = node.text;
    const std::string app = current_target();
    // The direct argument, when there is one, is the first child and has no label.
    const bool has_direct = !node.children.empty() && node.children.front().label.empty();
    if (is_iterm(app) && name == "write text") {
        actions_.run_in_terminal(app, direct(node).to_text());
        return Value();
    }
    // Each command written to iTerm opens a terminal of its own here, so its windows, tabs and
    // sessions all stand for that one terminal.
    if (is_iterm(app) && (name == "create window" || name == "create tab" || name == "launch session"
                          || name == "make new terminal"))
        return Value::object(make_object(app, "session", "", 1));
    if (name == "start current screen saver") {
        actions_.start_screen_saver();
        return Value();
    }
    if (name == "play track") {
        const Value what = direct(node);
        // Both a told application and a text value are needed; otherwise the command is refused
        // before the player is contacted.
        if (app.empty() || !what.is_text())
            unsupported_term("play track " + what.source());
        actions_.play_uri(app, what.string_value());
        return Value();
    }
    if (name == "do script") {
        if (fold_case(app) != "terminal")
            unsupported_term("do script");
        // The text is optional: without a direct argument, a terminal is requested with an empty
        // command.
        actions_.run_in_terminal(app, has_direct ? direct(node).to_text() : "");
        return Value();
    }
    if (name == "reveal" || name == "open") {
        if (fold_case(app) != "finder")
            unsupported_term(name);
        const Value what = direct(node);
        // A single value is wrapped in a one-item list so that both forms share the loop. The
        // conditional makes a temporary list, which the range-based for keeps alive until the loop
        // ends.
        for (const Value &item : what.is_list() ? what.items() : Value::Items{what}) {
            const std::string path = posix_path_for(item);
            if (name == "reveal")
                actions_.reveal(path);
            else
                actions_.open_file(path);
        }
        return Value();
    }
    handled = false;
    return Value();
}
