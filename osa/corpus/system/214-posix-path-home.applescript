POSIX path of (path to home folder)
