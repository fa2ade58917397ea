set n to 1
repeat
	set n to n * 2
	if n > 100 then exit repeat
end repeat
n
