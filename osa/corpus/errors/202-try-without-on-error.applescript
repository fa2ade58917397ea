set x to 1
try
	set x to item 9 of {1, 2}
end try
x
