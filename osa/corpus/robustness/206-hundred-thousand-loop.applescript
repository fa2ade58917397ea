set s to 0
repeat with i from 1 to 100000
	set s to s + i
end repeat
s
