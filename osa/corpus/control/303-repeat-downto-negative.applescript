set out to ""
repeat with i from 3 to -3 by -2
	set out to out & i & " "
end repeat
out
