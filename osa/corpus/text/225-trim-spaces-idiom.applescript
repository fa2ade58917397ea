on trim(s)
	repeat while s begins with " "
		set s to text 2 thru -1 of s
	end repeat
	repeat while s ends with " "
		set s to text 1 thru -2 of s
	end repeat
	return s
end trim
"[" & trim("   padded  ") & "]"
