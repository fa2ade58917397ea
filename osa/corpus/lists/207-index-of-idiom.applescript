on indexOf(x, L)
	repeat with i from 1 to count of L
		if item i of L is x then return i
	end repeat
	return 0
end indexOf
indexOf("c", {"a", "b", "c"})
