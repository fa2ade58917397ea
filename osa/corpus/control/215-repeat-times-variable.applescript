set n to 4
set s to 0
repeat n times
	set s to s + n
end repeat
s
