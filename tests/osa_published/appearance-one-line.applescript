-- application: System Events
-- construct: nested one-line tells down to appearance preferences
-- outcome: runs
-- prints: tell application "System Events" to set dark mode of appearance preferences to true
tell application "System Events" to tell appearance preferences to set dark mode to not dark mode
