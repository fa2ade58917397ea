set n to 0
repeat with c in "banana"
	if contents of c is "a" then set n to n + 1
end repeat
n
