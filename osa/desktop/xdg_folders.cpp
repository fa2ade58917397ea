/*
 * Maps the folder names scripts use to Linux paths ending in "/". path() tries the home folder
 * first, then the table of user folders, whose places come from user-dirs.dirs or a default under
 * home, and then the remaining names. An unknown name gives "", which path_to() turns into a "not
 * supported" error. Nothing is cached, so a changed environment or file counts at the next call.
 */
#include "xdg_folders.h"

#include "actions.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace {

struct UserFolder {
    const char *name;      // as `path to` writes it
    const char *key;       // in user-dirs.dirs
    const char *fallback;  // under the home folder, when user-dirs.dirs does not say
};

constexpr UserFolder kUserFolders[] = {
    {"desktop", "XDG_DESKTOP_DIR", "Desktop"},
    {"desktop folder", "XDG_DESKTOP_DIR", "Desktop"},
    {"documents folder", "XDG_DOCUMENTS_DIR", "Documents"},
    {"downloads folder", "XDG_DOWNLOAD_DIR", "Downloads"},
    {"music folder", "XDG_MUSIC_DIR", "Music"},
    {"pictures folder", "XDG_PICTURES_DIR", "Pictures"},
    {"movies folder", "XDG_VIDEOS_DIR", "Videos"},
    {"public folder", "XDG_PUBLICSHARE_DIR", "Public"},
};

// Unset and empty variables look the same to the callers, which fall back in both cases.
std::string env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string with_slash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask. The empty test must
// come first, before the first character is looked at.
std::string config_home(const std::string &home)
{
    const std::string config = env("XDG_CONFIG_HOME");
    return config.empty() || config[0] != '/' ? home + "/.config" : config;
}

std::string data_home(const std::string &home)
{
    const std::string data = env("XDG_DATA_HOME");
    return data.empty() || data[0] != '/' ? home + "/.local/share" : data;
}

// A line such as XDG_MUSIC_DIR="$HOME/Music"; only $HOME-relative and absolute paths are valid.
std::string user_dir(const std::string &home, const std::string &key)
{
    std::ifstream in(config_home(home) + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        // The "=" is part of the comparison, so a longer key with the same beginning does not
        // match. For XDG_MUSIC_DIR the first 14 characters must be equal, which also passes over
        // commented lines.
        if (line.compare(0, key.size() + 1, key + "=") != 0)
            continue;
        std::string value = line.substr(key.size() + 1);
        // The length test keeps a lone quote mark, which is both first and last character, from
        // being cut to a negative length.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With home /home/ann, the value $HOME/Music keeps "/Music" after its first 5 characters
        // and gives /home/ann/Music.
        if (value.compare(0, 5, "$HOME") == 0)
            return home + value.substr(5);
        // A value of another form is passed over and the search goes on to later lines; if none
        // fits, the empty result makes path() use the fallback.
        if (!value.empty() && value[0] == '/')
            return value;
    }
    return "";
}

} // namespace

// HOME wins over the password database, so a caller can redirect it. "/" is the last resort, which
// keeps the result from being empty when HOME is unset and the user has no entry.
std::string XdgFolders::home()
{
    const std::string home = env("HOME");
    if (!home.empty())
        return home;
    const passwd *user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

std::string XdgFolders::path(const std::string &folder)
{
    const std::string home_folder = home();
    if (folder == "home folder" || folder == "current user folder")
        return with_slash(home_folder);
    for (const UserFolder &f : kUserFolders) {
        if (folder != f.name)
            continue;
        const std::string configured = user_dir(home_folder, f.key);
        return with_slash(configured.empty() ? home_folder + "/" + f.fallback : configured);
    }
    if (folder == "temporary items") {
        const std::string tmp = env("TMPDIR");
        // A relative TMPDIR is ignored, since the result must be a full path.
        return with_slash(tmp.empty() || tmp[0] != '/' ? "/tmp" : tmp);
    }
    if (folder == "application support")
        return with_slash(data_home(home_folder));
    if (folder == "preferences")
        return with_slash(config_home(home_folder));
    if (folder == "applications folder")
        return "/usr/share/applications/";
    if (folder == "startup disk")
        return "/";
    return "";
}

std::string XdgFolders::path_to(const std::string &folder)
{
    const std::string found = path(folder);
    // A found path holds at least "/", so empty can only mean an unknown name. unsupported()
    // throws, so the return below is reached only with a path.
    if (found.empty())
        Actions::unsupported("path to " + folder);
    return found;
}
