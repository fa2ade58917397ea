on run argv
	return argv
end run
