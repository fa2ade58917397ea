set t0 to current date
set t1 to t0 + 90 * minutes
((t1 - t0) / minutes) as integer
