-- application: Finder
-- construct: open folder POSIX file
-- outcome: runs
-- prints: tell application "Finder" to open POSIX file "/tmp"
tell application "Finder" to open folder (POSIX file "/tmp")
