POSIX path of (path to temporary items)
