POSIX path of (path to music folder)
