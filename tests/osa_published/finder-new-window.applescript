-- application: Finder
-- construct: make new Finder window to a folder
-- outcome: unsupported
-- says: Finder window
tell application "Finder" to make new Finder window to (path to home folder)
