#pragma once

#include <string>

class DBusSession;
struct TrackInfo;

// An application's media player on the session bus (MPRIS), found by its lower-cased name.
class MediaPlayer {
public:
    // Every call throws ActionError -600 when the application has no player on the bus.
    MediaPlayer(DBusSession &bus, const std::string &app);

    // "playpause", "play", "pause", "stop", "next track" or "previous track"
    void command(const std::string &name);
    void set_volume(int percent);
    int volume();
    // "playing", "paused" or "stopped"
    std::string state();
    TrackInfo track();
    // Seconds into the current track.
    double position();
    void set_position(double seconds);
    void quit();
    void raise();

    static std::string service_name(const std::string &app);
    static bool running(DBusSession &bus, const std::string &app, std::string *service);

private:
    // The player's name on the bus, found on first use.
    const std::string &service();

    DBusSession &bus_;
    std::string app_;
    std::string service_;
};
