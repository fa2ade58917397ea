-- application: System Events
-- construct: start current screen saver
-- outcome: runs
-- prints: tell application "System Events" to start current screen saver
tell application "System Events" to start current screen saver
