tell application "Finder" to set desktop picture to POSIX file "/tmp/x.jpg"
