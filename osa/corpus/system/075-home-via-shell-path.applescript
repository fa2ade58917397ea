set p to POSIX path of (path to home folder)
p ends with "/"
