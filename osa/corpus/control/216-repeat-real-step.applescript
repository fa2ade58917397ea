set out to {}
repeat with x from 0 to 1 by 0.25
	set end of out to x
end repeat
count of out
