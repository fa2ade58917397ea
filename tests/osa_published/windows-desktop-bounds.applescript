-- application: windows
-- construct: bounds of window of desktop (the screen size) halved for the front window
-- outcome: runs
-- prints: tell application "Finder" to get bounds of window of desktop
-- prints: tell application "Firefox" to set bounds of window 1 to {0, 0, 960, 1080}
tell application "Finder" to set screen to bounds of window of desktop
set halfWidth to (item 3 of screen) / 2
tell application "System Events"
	tell process "Firefox"
		set bounds of front window to {0, 0, halfWidth, item 4 of screen}
	end tell
end tell
