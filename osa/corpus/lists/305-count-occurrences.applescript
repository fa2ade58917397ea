set L to {"a", "b", "a", "c", "a"}
set n to 0
repeat with x in L
	if contents of x is "a" then set n to n + 1
end repeat
n
