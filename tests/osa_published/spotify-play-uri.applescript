-- application: Spotify
-- construct: play track with a Spotify URI from a property
-- outcome: runs
-- prints: tell application "Spotify" to play track "spotify:playlist:4aZ1qAw4Bn7xNUhq8e03WQ"
property listUri : "spotify:playlist:4aZ1qAw4Bn7xNUhq8e03WQ"
tell application "Spotify" to play track listUri
