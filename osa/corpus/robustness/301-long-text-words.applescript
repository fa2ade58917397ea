set s to ""
repeat 2000 times
	set s to s & "word "
end repeat
count of words of s
