#pragma once

#include "actions.h"

#include <string>
#include <vector>

// `display dialog`, `display alert` and `choose from list` as real dialogs through zenity or
// kdialog, whichever is installed (zenity first).
class DesktopDialogs {
public:
    static DialogReply dialog(const DialogRequest &request);
    static DialogReply alert(const std::string &text, const std::string &message,
                             const std::vector<std::string> &buttons);
    static std::vector<std::string> choose(const std::vector<std::string> &items, const std::string &prompt,
                                           const std::vector<std::string> &selected, bool multiple);

private:
    // The dialog tool for `construct`, or an ActionError naming what is missing.
    static std::string tool(const std::string &construct);
    static DialogReply ask(const std::string &construct, DialogRequest request, bool closing_cancels);
};
