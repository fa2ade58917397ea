-- application: Spotify
-- construct: set shuffling to not shuffling, set repeating to true
-- outcome: runs
-- prints: tell application "Spotify" to get shuffling
-- prints: tell application "Spotify" to set shuffling to true
-- prints: tell application "Spotify" to set repeating to all
tell application "Spotify"
	set shuffling to not shuffling
	set repeating to true
end tell
