-- application: Finder
-- construct: open folder POSIX file
-- gap: `folder POSIX file …` is not read as a Finder object yet
-- outcome: runs
-- prints: tell application "Finder" to open POSIX file "/tmp"
tell application "Finder" to open folder (POSIX file "/tmp")
