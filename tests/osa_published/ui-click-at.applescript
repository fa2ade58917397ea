-- application: System Events
-- construct: click at a screen position
-- outcome: unsupported
-- says: click at
tell application "System Events" to tell process "Firefox" to click at {200, 120}
