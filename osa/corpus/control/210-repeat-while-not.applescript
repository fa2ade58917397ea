set s to ""
repeat while length of s < 5
	set s to s & "*"
end repeat
s
