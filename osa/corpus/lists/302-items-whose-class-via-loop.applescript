set L to {1, "two", 3, "four"}
set strs to {}
repeat with x in L
	if class of x is text then set end of strs to contents of x
end repeat
strs
