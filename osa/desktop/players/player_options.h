#pragma once

#include <string>
#include <vector>

// What a media player on the session bus (MPRIS) offers beyond play and pause: opening an
// address, shuffle and repeat. Spoken to through gdbus, one call per action.
class PlayerOptions {
public:
    // service: the player's bus name, e.g. org.mpris.MediaPlayer2.spotify
    explicit PlayerOptions(std::string service);

    void open_uri(const std::string &uri);
    bool shuffle();
    void set_shuffle(bool on);
    // "off", "one" or "all"
    std::string repeat();
    void set_repeat(const std::string &mode);

private:
    std::string call(const std::string &method, const std::vector<std::string> &arguments,
                     const std::string &construct);

    std::string service_;
};
