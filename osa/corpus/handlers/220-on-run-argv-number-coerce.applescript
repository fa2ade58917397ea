on run argv
	set v to (item 1 of argv) as integer
	return v * 2
end run
