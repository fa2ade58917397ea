/*
 * Drives one application's media player over D-Bus through the MPRIS interfaces. service_name
 * turns the application's name into a bus name, running looks for an owner of that name or of an
 * instance of it, and service keeps the answer for later calls. command tries the usual name first
 * and needs service only when that call finds no owner. Callers use seconds and percentages; the
 * bus carries microseconds and fractions.
 */
#include "media_player.h"

#include "action_error.h"
#include "actions.h"
#include "dbus/dbus_session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

constexpr const char *kPath = "/org/mpris/MediaPlayer2";
constexpr const char *kRoot = "org.mpris.MediaPlayer2";
constexpr const char *kPlayer = "org.mpris.MediaPlayer2.Player";
constexpr const char *kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
constexpr double kMicroseconds = 1e6;

} // namespace

// Lower-cases ASCII letters and drops spaces, non-ASCII bytes and other punctuation: "VLC media
// player" gives org.mpris.MediaPlayer2.vlcmediaplayer. A name with nothing left gives an empty
// string, which callers must check for.
std::string MediaPlayer::service_name(const std::string &app)
{
    std::string element;
    for (char c : app) {
        if (c >= 'A' && c <= 'Z')
            element += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            element += c;
    }
    if (element.empty())
        return "";
    // An element of a well-known bus name may not begin with a digit, so 1player becomes _1player.
    if (element[0] >= '0' && element[0] <= '9')
        element.insert(0, "_");
    return std::string(kRoot) + "." + element;
}

// Writes to service only when it returns true; service must not be null.
bool MediaPlayer::running(DBusSession &bus, const std::string &app, std::string *service)
{
    const std::string base = service_name(app);
    if (base.empty())
        return false;
    if (bus.name_has_owner(base)) {
        *service = base;
        return true;
    }
    // Players that may run twice add an instance suffix, e.g. org.mpris.MediaPlayer2.vlc.instance42.
    for (const std::string &name : bus.list_names()) {
        // The dot is part of the comparison, so vlc matches vlc.instance42 but not vlcx.
        if (name.compare(0, base.size() + 1, base + ".") == 0) {
            *service = name;
            return true;
        }
    }
    return false;
}

MediaPlayer::MediaPlayer(DBusSession &bus, const std::string &app) : bus_(bus), app_(app) {}

const std::string &MediaPlayer::service()
{
    if (service_.empty() && !running(bus_, app_, &service_))
        throw ActionError(app_ + " got an error: Application isn't running.", -600);
    return service_;
}

void MediaPlayer::command(const std::string &name)
{
    // Stands for playpause and for a name not matched below.
    const char *method = "PlayPause";
    if (name == "play")
        method = "Play";
    else if (name == "pause")
        method = "Pause";
    else if (name == "stop")
        method = "Stop";
    else if (name == "next track")
        method = "Next";
    else if (name == "previous track")
        method = "Previous";
    // The player's usual name is called straight away: a button that plays or pauses then
    // costs one call, not a look-up on the bus first.
    const std::string usual = service_name(app_);
    if (!usual.empty() && bus_.call_if_owned(usual, kPath, kPlayer, method))
        return;
    bus_.call(service(), kPath, kPlayer, method);
}

void MediaPlayer::set_volume(int percent) { bus_.set_double(service(), kPath, kPlayer, "Volume", percent / 100.0); }

int MediaPlayer::volume()
{
    // Rounds because the product may fall just short: 0.29 * 100 is a little under 29, which a
    // cast alone would make 28.
    return static_cast<int>(std::lround(bus_.get_double(service(), kPath, kPlayer, "Volume") * 100));
}

std::string MediaPlayer::state()
{
    const std::string status = bus_.get_string(service(), kPath, kPlayer, "PlaybackStatus");
    if (status == "Playing")
        return "playing";
    if (status == "Paused")
        return "paused";
    return "stopped";
}

void MediaPlayer::quit() { bus_.call(service(), kPath, kRoot, "Quit"); }

void MediaPlayer::raise() { bus_.call(service(), kPath, kRoot, "Raise"); }

TrackInfo MediaPlayer::track()
{
    std::map<std::string, std::string> metadata = bus_.get_text_map(service(), kPath, kPlayer, "Metadata");
    TrackInfo info;
    // A key the player left out reads as an empty string here.
    info.name = metadata["xesam:title"];
    info.artist = metadata["xesam:artist"];
    info.album = metadata["xesam:album"];
    info.url = metadata["xesam:url"];
    // Spotify names a track "spotify:track:ID"; over MPRIS it gives /com/spotify/track/ID and
    // https://open.spotify.com/track/ID.
    const std::string web = "https://open.spotify.com/";
    if (info.url.compare(0, web.size(), web) == 0) {
        // With track/ID?si=1 after the host, this gives spotify:track/ID?si=1, the loop makes it
        // spotify:track:ID?si=1, and the cut at the question mark leaves spotify:track:ID.
        info.id = "spotify:" + info.url.substr(web.size());
        for (char &c : info.id)
            if (c == '/')
                c = ':';
        info.id = info.id.substr(0, info.id.find('?'));
    } else {
        info.id = metadata["mpris:trackid"];
    }
    const std::string length = metadata["mpris:length"];
    // The length arrives as text in microseconds: 215000000 gives 215 seconds.
    info.duration = length.empty() ? 0 : std::strtod(length.c_str(), nullptr) / kMicroseconds;
    return info;
}

double MediaPlayer::position() { return bus_.get_int64(service(), kPath, kPlayer, "Position") / kMicroseconds; }

void MediaPlayer::set_position(double seconds)
{
    // SetPosition names the track it means, so a track change in between is ignored by the player.
    std::string track = bus_.get_text_map(service(), kPath, kPlayer, "Metadata")["mpris:trackid"];
    // SetPosition takes an object path, which begins with a slash; an id of any other form gives
    // way to kNoTrack.
    if (track.empty() || track.front() != '/')
        track = kNoTrack;
    // A negative time counts as 0; 12.5 seconds goes out as 12500000.
    bus_.call(service(), kPath, kPlayer, "SetPosition", track, std::llround(std::max(0.0, seconds) * kMicroseconds));
}
