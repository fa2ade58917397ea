on run
	return "from file"
end run
