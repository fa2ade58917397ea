/*
 * Shows message, entry and list dialogs by running zenity or kdialog and reading the answer back
 * from exit status and output. A request first has its buttons settled by buttons_of, then goes to
 * the function for the installed tool, which builds the argument vector, runs it through show and
 * maps the result to a button label. Labels pass through Buttons::reply, where the cancel button
 * becomes the error -128 instead of a reply. The closing_cancels flag travels the whole way and
 * separates dialogs, where closing the window cancels, from alerts.
 */
#include "desktop_dialogs.h"

#include "action_error.h"
#include "child_process.h"
#include "desktop_tools.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kZenityTimedOut = 5;

[[noreturn]] void canceled() { throw ActionError("User canceled.", -128); }

// Removes the whole run of trailing line ends, not just one, so an entry answer comes back without
// the newline the tool prints after it.
std::string strip_newline(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// Splits without an extra empty item for a final newline: "a\nb\n" gives "a" and "b". Blank lines
// in the middle stay as empty strings, and empty text gives an empty vector.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(strip_newline(text.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

bool contains(const std::vector<std::string> &list, const std::string &item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Returns null for any other icon word, which makes the callers leave the icon option out.
const char *icon_name(const std::string &icon)
{
    if (icon == "stop")
        return "dialog-error";
    if (icon == "caution")
        return "dialog-warning";
    if (icon == "note")
        return "dialog-information";
    return nullptr;
}

ChildProcess::Result show(const std::vector<std::string> &argv, const std::string &construct)
{
    const ChildProcess::Result r = ChildProcess::run(argv, -1);
    if (!r.started)
        throw ActionError(construct + ": can’t run " + argv[0] + ": " + std::strerror(r.error),
                          DesktopTools::kServiceError);
    // A tool that cannot reach the display also exits with a nonzero status and no output, which
    // the callers would otherwise take for a closed window. The search text lacks its first letter
    // so that both "Cannot" and "cannot" match. A match means r.err is not empty, so lines gives
    // at least one item for front.
    if (r.status != 0 && r.out.empty()
        && (r.err.find("annot open display") != std::string::npos || r.err.find("annot connect") != std::string::npos))
        throw ActionError(construct + ": " + argv[0] + " can’t reach the display: " + lines(r.err).front(),
                          DesktopTools::kServiceError);
    return r;
}

// The buttons as the dialog will show them, and which one is the default and which cancels.
struct Buttons {
    std::vector<std::string> labels;
    std::string default_label;
    std::string cancel_label;

    // Every pressed button should go through here, because this is where the cancel label turns
    // into a thrown error. An empty cancel_label means that no button cancels.
    DialogReply reply(const std::string &label, const std::string &text = "") const
    {
        if (!cancel_label.empty() && label == cancel_label)
            canceled();
        return DialogReply{label, text, false};
    }
};

// Fills in what the request leaves open. With no buttons given, a dialog gets Cancel and OK and an
// alert gets OK alone, with OK as the default unless the request names another. The labels are
// never empty afterwards, which the later calls to back() rely on.
Buttons buttons_of(const DialogRequest &request, bool closing_cancels)
{
    Buttons b;
    b.labels = request.buttons;
    b.default_label = request.default_button;
    b.cancel_label = request.cancel_button;
    if (b.labels.empty()) {
        b.labels = closing_cancels ? std::vector<std::string>{"Cancel", "OK"} : std::vector<std::string>{"OK"};
        if (b.default_label.empty())
            b.default_label = "OK";
    }
    // Only the last three labels are kept: A, B, C, D becomes B, C, D. The three-button branch in
    // kdialog depends on this limit.
    if (b.labels.size() > 3)
        b.labels.erase(b.labels.begin(), b.labels.end() - 3);
    // A button labelled Cancel cancels without being named as such, but only for dialogs. This
    // comes after the default labels are filled in so that it covers the built-in Cancel too.
    if (b.cancel_label.empty() && closing_cancels && contains(b.labels, "Cancel"))
        b.cancel_label = "Cancel";
    return b;
}

DialogReply zenity(const std::string &construct, const DialogRequest &request, const Buttons &b, bool closing_cancels)
{
    std::vector<std::string> argv{"zenity"};
    if (!request.title.empty())
        argv.insert(argv.end(), {"--title", request.title});
    if (const char *icon = icon_name(request.icon))
        argv.insert(argv.end(), {"--icon-name", icon});
    // Rounded up because the option takes whole seconds: 0.4 becomes 1, where plain truncation
    // would give 0.
    if (request.giving_up_after > 0)
        argv.insert(argv.end(), {"--timeout", std::to_string(static_cast<int>(std::ceil(request.giving_up_after)))});
    if (request.wants_answer) {
        // An entry dialog has its own OK and Cancel buttons, so the labels are dealt out: the
        // default, or else the last one, goes on OK, one goes on Cancel and the rest become extra
        // buttons.
        const std::string ok = b.default_label.empty() ? b.labels.back() : b.default_label;
        std::vector<std::string> others;
        for (const std::string &label : b.labels)
            if (label != ok)
                others.push_back(label);
        std::string second;
        if (!others.empty()) {
            const auto it = std::find(others.begin(), others.end(), b.cancel_label);
            // The cancel label is preferred for zenity's Cancel button, else the first remaining
            // label. With Cancel, Maybe, OK and OK as default, second is Cancel and Maybe is left
            // as an extra button.
            second = it != others.end() ? *it : others.front();
            others.erase(std::find(others.begin(), others.end(), second));
        }
        argv.insert(argv.end(), {"--entry", "--no-markup", "--text", request.text, "--entry-text",
                                 request.default_answer, "--ok-label", ok});
        if (request.hidden_answer)
            argv.push_back("--hide-text");
        if (!second.empty())
            argv.insert(argv.end(), {"--cancel-label", second});
        for (const std::string &label : others)
            argv.insert(argv.end(), {"--extra-button", label});
        const ChildProcess::Result r = show(argv, construct);
        if (r.status == 0)
            return b.reply(ok, strip_newline(r.out));
        // Giving up is not a cancel: the reply has no button, carries the default answer and sets
        // the last field to true.
        if (r.status == kZenityTimedOut)
            return DialogReply{"", request.default_answer, true};
        // Extra buttons and the Cancel button both end with a nonzero status, but an extra button
        // prints its label, so the output tells them apart.
        const std::string label = strip_newline(r.out);
        if (contains(others, label))
            return b.reply(label);
        if (second.empty() && closing_cancels)
            canceled();
        return b.reply(second);
    }
    // The --switch option hides the question's own buttons, so each label can be an extra button
    // and the answer is read from the output rather than the status.
    argv.insert(argv.end(), {"--question", "--switch", "--no-markup", "--text", request.text});
    for (const std::string &label : b.labels)
        argv.insert(argv.end(), {"--extra-button", label});
    const ChildProcess::Result r = show(argv, construct);
    if (r.status == kZenityTimedOut)
        return DialogReply{"", "", true};
    const std::string label = strip_newline(r.out);
    if (contains(b.labels, label))
        return b.reply(label);
    if (closing_cancels)
        canceled();
    // A closed alert still has to give an answer, so it counts as the default button, or the last
    // one when there is no default.
    return b.reply(b.default_label.empty() ? b.labels.back() : b.default_label);
}

DialogReply kdialog(const std::string &construct, const DialogRequest &request, const Buttons &b, bool closing_cancels)
{
    std::vector<std::string> argv{"kdialog"};
    if (!request.title.empty())
        argv.insert(argv.end(), {"--title", request.title});
    if (const char *icon = icon_name(request.icon))
        argv.insert(argv.end(), {"--icon", icon});
    if (request.wants_answer) {
        if (request.hidden_answer)
            argv.insert(argv.end(), {"--password", request.text});
        else
            argv.insert(argv.end(), {"--inputbox", request.text, request.default_answer});
        const ChildProcess::Result r = show(argv, construct);
        // The entry boxes are run without button labels here, so there are just two outcomes: a
        // nonzero status cancels, and zero answers with the default or last label.
        if (r.status != 0)
            canceled();
        return b.reply(b.default_label.empty() ? b.labels.back() : b.default_label, strip_newline(r.out));
    }
    // kdialog's message boxes have one, two or three buttons, the rightmost answering 0.
    const std::vector<std::string> &l = b.labels;
    if (l.size() == 1)
        argv.insert(argv.end(), {"--msgbox", request.text, "--ok-label", l[0]});
    else if (l.size() == 2)
        argv.insert(argv.end(), {"--yesno", request.text, "--yes-label", l[1], "--no-label", l[0]});
    else
        argv.insert(argv.end(), {"--yesnocancel", request.text, "--yes-label", l[2], "--no-label", l[1],
                                 "--cancel-label", l[0]});
    const ChildProcess::Result r = show(argv, construct);
    if (l.size() == 1)
        return b.reply(l[0]);
    // Turns the status back into a position, since the buttons were passed from right to left.
    // With three labels, status 0 gives index 2, 1 gives 1 and 2 gives 0. With two labels, status
    // 2 gives -1, which matches no button and falls through to the closed-window handling.
    const int index = static_cast<int>(l.size()) - 1 - r.status;
    if (r.status >= 0 && index >= 0)
        return b.reply(l[static_cast<std::size_t>(index)]);
    if (closing_cancels)
        canceled();
    return b.reply(b.default_label.empty() ? l.back() : b.default_label);
}

} // namespace

std::string DesktopDialogs::tool(const std::string &construct)
{
    // The session is checked first, so without a display the error says so instead of asking for a
    // package that would not help.
    if (!DesktopTools::graphical_session())
        DesktopTools::no_session(construct);
    const std::string found = DesktopTools::first_installed({"zenity", "kdialog"});
    if (found.empty())
        DesktopTools::missing(construct, {"zenity", "kdialog"}, "zenity");
    return found;
}

DialogReply DesktopDialogs::ask(const std::string &construct, DialogRequest request, bool closing_cancels)
{
    const std::string program = tool(construct);
    const Buttons b = buttons_of(request, closing_cancels);
    return program == "zenity" ? zenity(construct, request, b, closing_cancels)
                               : kdialog(construct, request, b, closing_cancels);
}

DialogReply DesktopDialogs::dialog(const DialogRequest &request) { return ask("display dialog", request, true); }

DialogReply DesktopDialogs::alert(const std::string &text, const std::string &message,
                                  const std::vector<std::string> &buttons)
{
    DialogRequest request;
    // The message goes below the alert text after a blank line; an empty message adds nothing.
    request.text = message.empty() ? text : text + "\n\n" + message;
    request.buttons = buttons;
    return ask("display alert", request, false);
}

std::vector<std::string> DesktopDialogs::choose(const std::vector<std::string> &items, const std::string &prompt,
                                                const std::vector<std::string> &selected, bool multiple)
{
    const std::string program = tool("choose from list");
    const std::string text = prompt.empty() ? "Please make your selection:" : prompt;
    std::vector<std::string> argv{program};
    if (program == "zenity") {
        // The first column holds the check mark and the second the item, so each row below takes
        // two arguments. The newline separator lets lines split the output, and items containing
        // commas or bars stay whole.
        argv.insert(argv.end(), {"--list", multiple ? "--checklist" : "--radiolist", "--no-markup", "--text", text,
                                 "--column", "", "--column", "Item", "--hide-header", "--separator", "\n"});
        for (const std::string &item : items)
            argv.insert(argv.end(), {contains(selected, item) ? "TRUE" : "FALSE", item});
    } else {
        argv.insert(argv.end(), {multiple ? "--checklist" : "--radiolist", text});
        // Tags are positions, so an item's text never has to survive kdialog's quoting.
        for (std::size_t i = 0; i < items.size(); ++i)
            argv.insert(argv.end(), {std::to_string(i + 1), items[i], contains(selected, items[i]) ? "on" : "off"});
        if (multiple)
            argv.push_back("--separate-output");
    }
    const ChildProcess::Result r = show(argv, "choose from list");
    // A canceled list is an empty result here, not an error as in ask.
    if (r.status != 0)
        return {};
    std::vector<std::string> chosen;
    for (const std::string &line : lines(r.out)) {
        if (program == "zenity") {
            // Output that is not one of the offered items is dropped, so the result holds nothing
            // the caller did not pass in.
            if (contains(items, line))
                chosen.push_back(line);
            continue;
        }
        // strtoul gives 0 for text without a number, and the range check drops it because tags
        // start at 1. Tag 2 stands for items[1].
        const std::size_t tag = static_cast<std::size_t>(std::strtoul(line.c_str(), nullptr, 10));
        if (tag >= 1 && tag <= items.size())
            chosen.push_back(items[tag - 1]);
    }
    return chosen;
}
