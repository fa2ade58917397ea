set good to 0
repeat with v in {"1", "x", "3"}
	try
		set good to good + (v as integer)
	end try
end repeat
good
