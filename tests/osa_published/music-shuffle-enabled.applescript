-- application: Music
-- construct: shuffle enabled read and written
-- outcome: runs
-- prints: tell application "Music" to get shuffling
-- prints: tell application "Music" to set shuffling to true
tell application "Music"
	if shuffle enabled is false then set shuffle enabled to true
end tell
