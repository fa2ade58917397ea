on sumRange from a thru b
	set s to 0
	repeat with i from a to b
		set s to s + i
	end repeat
	return s
end sumRange
sumRange from 1 thru 10
