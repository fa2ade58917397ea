set cc to 64
set lo to 20
set hi to 20000
set f to lo + (hi - lo) * cc / 127
round f
