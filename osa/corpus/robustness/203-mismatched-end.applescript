repeat 3 times
	set x to 1
end if
