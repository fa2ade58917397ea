if 1 = 1 then
	set x to 2
