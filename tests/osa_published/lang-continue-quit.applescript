-- application: language
-- construct: on quit with continue quit, on idle returning seconds
-- outcome: runs
on idle
	return 30
end idle
on quit
	display notification "bye"
	continue quit
end quit
return "stays open"
