#pragma once

#include <memory>
#include <string>

// An object inside an application that a script names and keeps: `process "Slack"` of System
// Events, `window 1` of that process, `appearance preferences`, Finder's `desktop`. It is only a
// name for the object, like a reference on a Mac; its properties are read when asked for.
struct AppObject {
    std::string app;        // the application that answers for it, e.g. "System Events"
    std::string kind;       // its class: "process", "window", "appearance preferences", "desktop"
    std::string name;       // a process's name; "" when the object is found by index
    long long index = 0;    // a window's index (1 is the front one); 0 when named
    std::shared_ptr<const AppObject> container;  // the process of a window; null at the top

    // `window 1 of process "Slack"`, without the application.
    std::string specifier() const;
};
