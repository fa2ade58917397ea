-- application: System Events
-- construct: count of application processes whose name is X
-- outcome: runs
tell application "System Events" to set n to count (every process whose name is "vlc")
return n
