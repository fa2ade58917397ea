POSIX path of (path to documents folder)
