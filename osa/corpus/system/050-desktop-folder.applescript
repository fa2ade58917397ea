POSIX path of (path to desktop)
