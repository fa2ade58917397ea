set evens to {}
repeat with i from 1 to 8
	if i mod 2 = 0 then set end of evens to i
end repeat
evens
