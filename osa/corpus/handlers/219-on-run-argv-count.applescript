on run argv
	return (count of argv) & " args, first " & item 1 of argv
end run
