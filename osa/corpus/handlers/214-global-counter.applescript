global hits
set hits to 0
on hit()
	set hits to hits + 1
end hit
hit()
hit()
hits
