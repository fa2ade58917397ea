with timeout of 30 seconds
	set x to 2 + 2
end timeout
x
