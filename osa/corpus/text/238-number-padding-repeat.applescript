set n to 7
set s to n as text
repeat while length of s < 3
	set s to "0" & s
end repeat
s
