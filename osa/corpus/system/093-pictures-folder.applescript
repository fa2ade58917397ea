POSIX path of (path to pictures folder)
