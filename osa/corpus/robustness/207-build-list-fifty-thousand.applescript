set L to {}
repeat with i from 1 to 50000
	set end of L to i
end repeat
count of L
