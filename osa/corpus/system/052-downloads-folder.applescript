POSIX path of (path to downloads folder)
