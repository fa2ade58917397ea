set L to {"x", "y", "z"}
set s to ""
repeat with i from 1 to count of L
	set s to s & item i of L
	if i < (count of L) then set s to s & ", "
end repeat
s
