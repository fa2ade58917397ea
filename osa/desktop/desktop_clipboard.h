#pragma once

#include <string>
#include <vector>

// The desktop clipboard through wl-clipboard on Wayland, xclip or xsel on X.
class DesktopClipboard {
public:
    static std::string text();
    static void set_text(const std::string &text);

    static constexpr int kTimeoutMs = 3000;

private:
    // Starts `argv` in a session of its own with `input` on its standard input and waits for it to
    // exit, not for the copy it leaves behind to serve the clipboard. Gives false when it cannot be
    // started; throws ActionError when it fails.
    static bool feed(const std::vector<std::string> &argv, const std::string &input);
};
