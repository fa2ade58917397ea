set s to ""
repeat 20000 times
	set s to s & "ab"
end repeat
length of s
