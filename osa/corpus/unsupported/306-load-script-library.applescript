set lib to load script (POSIX file "/tmp/lib.scpt")
