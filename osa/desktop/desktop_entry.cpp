/*
 * Finds an application's .desktop file and keeps its path, name and command line. The search walks
 * the user's folder before the system ones and hands each match to load, which accepts it only if
 * it is a visible application with a command. A refused match does not end the search, so a later
 * file can still win. The accessors have something to give only after find or find_id has returned
 * true.
 */
#include "desktop_entry.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>

namespace {

// Changes ASCII letters only, so the bytes of UTF-8 names pass through untouched and the result
// does not depend on the locale.
std::string lower(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool ends_with(const std::string &s, const std::string &suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A folder that cannot be opened counts as empty, since search folders need not exist. Names are
// sorted because readdir gives them in no fixed order, and the first match wins.
std::vector<std::string> desktop_files(const std::string &folder)
{
    std::vector<std::string> files;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return files;
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (ends_with(name, ".desktop"))
            files.push_back(name);
    }
    closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

// Reads the [Desktop Entry] group: Name=, Exec=, Type=, Hidden=.
struct EntryFields {
    std::string name;
    std::string exec;
    std::string type;
    bool hidden = false;
};

EntryFields read_fields(const std::string &file)
{
    EntryFields fields;
    std::ifstream in(file);
    std::string line;
    bool in_group = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            // Any other group header turns reading off again, so the Name and Exec lines of a
            // [Desktop Action ...] group do not replace the main ones.
            in_group = line == "[Desktop Entry]";
            continue;
        }
        if (!in_group)
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = line.substr(0, eq);
        // Blanks around the equals sign are dropped, so "Name = Files" gives "Name" and "Files".
        // If the key is all blanks, npos + 1 wraps to 0 and the whole key is erased.
        key.erase(key.find_last_not_of(' ') + 1);
        std::string value = line.substr(eq + 1);
        value.erase(0, value.find_first_not_of(' '));
        // Keys must match exactly, so a translated line such as Name[de]= is ignored.
        if (key == "Name")
            fields.name = value;
        else if (key == "Exec")
            fields.exec = value;
        else if (key == "Type")
            fields.type = value;
        else if (key == "Hidden")
            fields.hidden = value == "true";
    }
    return fields;
}

} // namespace

std::vector<std::string> DesktopEntry::search_folders()
{
    std::vector<std::string> folders;
    const char *data_home = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    // The user's folder goes first so that its entries are found before system ones of the same
    // name.
    if (data_home && *data_home)
        folders.push_back(std::string(data_home) + "/applications");
    else if (home && *home)
        folders.push_back(std::string(home) + "/.local/share/applications");
    const char *data_dirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs = data_dirs && *data_dirs ? data_dirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        // Without another colon, find gives npos and min brings it down to the string's length,
        // which makes the last part end there and stops the loop. Empty parts, as in "a::b", are
        // skipped.
        const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
        if (colon > start)
            folders.push_back(dirs.substr(start, colon - start) + "/applications");
        start = colon + 1;
    }
    return folders;
}

bool DesktopEntry::find(const std::string &app)
{
    const std::string wanted = lower(app);
    if (wanted.empty() || wanted.find('/') != std::string::npos)
        return false;
    const std::vector<std::string> folders = search_folders();
    // File names are tried in all folders before any Name= line is looked at, so a file name match
    // in the last folder beats a Name= match in the first.
    for (const std::string &folder : folders) {
        for (const std::string &file : desktop_files(folder)) {
            // The 8 is the length of ".desktop", which desktop_files guarantees at the end. The
            // dot in the suffix test lets "firefox" match org.mozilla.firefox but not myfirefox.
            const std::string stem = lower(file.substr(0, file.size() - 8));
            if ((stem == wanted || ends_with(stem, "." + wanted)) && load(folder + "/" + file))
                return true;
        }
    }
    for (const std::string &folder : folders) {
        for (const std::string &file : desktop_files(folder)) {
            if (lower(read_fields(folder + "/" + file).name) == wanted && load(folder + "/" + file))
                return true;
        }
    }
    return false;
}

bool DesktopEntry::find_id(const std::string &id)
{
    const std::string wanted = lower(id);
    if (wanted.empty() || wanted.find('/') != std::string::npos)
        return false;
    for (const std::string &folder : search_folders()) {
        for (const std::string &file : desktop_files(folder)) {
            if (lower(file.substr(0, file.size() - 8)) == wanted && load(folder + "/" + file))
                return true;
        }
    }
    return false;
}

std::string DesktopEntry::name_for_id(const std::string &id)
{
    DesktopEntry entry;
    return entry.find_id(id) ? entry.name() : std::string();
}

// Refuses hidden entries, other types and entries without a usable command. The path and name are
// set last, once the command has proved non-empty.
bool DesktopEntry::load(const std::string &file)
{
    const EntryFields fields = read_fields(file);
    if (fields.hidden || fields.type != "Application" || fields.exec.empty())
        return false;
    command_ = split_exec(fields.exec);
    if (command_.empty())
        return false;
    path_ = file;
    name_ = fields.name;
    return true;
}

// Works in two passes: first the text is split into words with quotes removed, then field codes
// are taken out of each word. For example, foo --name "" --file=%f %U gives foo, --name, an empty
// argument and --file=.
std::vector<std::string> DesktopEntry::split_exec(const std::string &exec)
{
    std::vector<std::string> words;
    std::string current;
    // Tracked apart from current so that a pair of quotes with nothing between them still counts
    // as a word.
    bool in_word = false;
    bool quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < exec.size())
                current += exec[++i];
            else
                current += c;
        } else if (c == ' ' || c == '\t') {
            if (in_word)
                words.push_back(current);
            current.clear();
            in_word = false;
            // Skips the assignment at the end of the loop, which would otherwise mark the blank as
            // part of a word.
            continue;
        } else if (c == '"') {
            quoted = true;
        } else {
            current += c;
        }
        in_word = true;
    }
    if (in_word)
        words.push_back(current);

    // Field codes stand for files and URLs we never pass: an argument that is only a field code
    // goes, one inside an argument is dropped, and %% is a percent sign.
    std::vector<std::string> args;
    for (const std::string &word : words) {
        if (word.size() == 2 && word[0] == '%' && word[1] != '%')
            continue;
        std::string arg;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // The increment inside the test consumes the code letter too: "100%%" becomes "100%".
            // A lone % at the end of a word has nothing after it and is kept.
            if (word[i] == '%' && i + 1 < word.size()) {
                if (word[++i] == '%')
                    arg += '%';
                continue;
            }
            arg += word[i];
        }
        args.push_back(arg);
    }
    return args;
}
