set bad to 0
repeat with t in {"1", "a", "2", "b"}
	try
		t as integer
	on error
		set bad to bad + 1
	end try
end repeat
bad
