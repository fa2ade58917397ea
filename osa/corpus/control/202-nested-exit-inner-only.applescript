set hits to 0
repeat with i from 1 to 3
	repeat with j from 1 to 10
		if j > 2 then exit repeat
		set hits to hits + 1
	end repeat
end repeat
hits
