set f to POSIX file "/tmp"
info for f
