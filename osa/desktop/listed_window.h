#pragma once

#include <string>
#include <vector>

// One window as a compositor lists it, and the choice of an application's windows among them,
// the same whichever compositor listed them.
struct ListedWindow {
    std::string id;
    int pid = 0;
    bool focused = false;
    // Lower case: the names a program's window carries (app_id, X class and instance, desktop
    // file) and its process's command name.
    std::vector<std::string> names;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // True when one of the names is one of the application's name forms.
    bool belongs_to(const std::vector<std::string> &forms) const;
    std::vector<int> bounds() const { return {x, y, x + width, y + height}; }

    static std::string process_name(int pid);
    // The application's windows, the focused one first.
    static std::vector<ListedWindow> of_app(std::vector<ListedWindow> windows, const std::string &app);
    // The application's index-th window (from 1); throws its -1728 error when there is none.
    static ListedWindow pick(std::vector<ListedWindow> windows, const std::string &app, int index);
};
