-- application: windows
-- construct: set bounds of the front window of an application
-- outcome: runs
-- prints: tell application "Firefox" to set bounds of window 1 to {0, 0, 960, 1080}
tell application "Firefox" to set bounds of front window to {0, 0, 960, 1080}
