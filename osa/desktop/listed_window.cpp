/*
 * Narrows a compositor's window list to one application's windows and picks one by number. pick
 * calls of_app, which keeps the windows that belongs_to accepts and puts the focused one first, so
 * filtering and numbering agree.
 */
#include "listed_window.h"

#include "action_error.h"
#include "desktop_processes.h"

#include <algorithm>
#include <fstream>

bool ListedWindow::belongs_to(const std::vector<std::string> &forms) const
{
    return std::any_of(names.begin(), names.end(), [&](const std::string &name) {
        return !name.empty() && std::find(forms.begin(), forms.end(), name) != forms.end();
    });
}

std::string ListedWindow::process_name(int pid)
{
    // An unreadable file, as when the process has ended, gives an empty string, which belongs_to
    // skips.
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

std::vector<ListedWindow> ListedWindow::of_app(std::vector<ListedWindow> windows, const std::string &app)
{
    const std::vector<std::string> forms = DesktopProcesses::name_forms(app);
    std::vector<ListedWindow> mine;
    for (ListedWindow &window : windows)
        if (window.belongs_to(forms))
            mine.push_back(std::move(window));
    // Window 1 is thus the focused one if there is one; the rest keep the order they came in.
    std::stable_partition(mine.begin(), mine.end(), [](const ListedWindow &window) { return window.focused; });
    return mine;
}

ListedWindow ListedWindow::pick(std::vector<ListedWindow> windows, const std::string &app, int index)
{
    const std::vector<ListedWindow> mine = of_app(std::move(windows), app);
    if (mine.empty())
        throw ActionError("Can’t get window of application \"" + app + "\": it has no window on this display.", -1728);
    if (index < 1 || index > static_cast<int>(mine.size()))
        throw ActionError("Can’t get window " + std::to_string(index) + " of application \"" + app + "\".", -1728);
    return mine[static_cast<std::size_t>(index - 1)];
}
