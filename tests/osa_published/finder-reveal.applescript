-- application: Finder
-- construct: reveal POSIX file, then activate
-- outcome: runs
-- prints: tell application "Finder" to reveal POSIX file "/home/korvane/Downloads"
tell application "Finder"
	reveal POSIX file "/home/korvane/Downloads"
	activate
end tell
