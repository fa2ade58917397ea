-- application: language
-- construct: on quit with continue quit, on idle returning seconds
-- gap: `continue quit` inside `on quit` is not read yet
-- outcome: runs
on idle
	return 30
end idle
on quit
	display notification "bye"
	continue quit
end quit
return "stays open"
