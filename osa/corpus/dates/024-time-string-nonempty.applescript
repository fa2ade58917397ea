set t to time string of (current date)
(count of t) > 0
