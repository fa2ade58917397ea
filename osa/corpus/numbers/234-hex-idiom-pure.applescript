on toHex(n)
	set digits to "0123456789ABCDEF"
	set out to ""
	repeat while n > 0
		set out to (character ((n mod 16) + 1) of digits) & out
		set n to n div 16
	end repeat
	if out is "" then return "0"
	return out
end toHex
toHex(255)
