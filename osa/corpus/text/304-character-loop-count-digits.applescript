set n to 0
repeat with c in characters of "a1b2c3"
	if "0123456789" contains c then set n to n + 1
end repeat
n
