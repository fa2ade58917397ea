set seen to {}
repeat with v in {1, 2, 2, 3, 1}
	if (contents of v) is not in seen then set end of seen to (contents of v)
end repeat
seen
