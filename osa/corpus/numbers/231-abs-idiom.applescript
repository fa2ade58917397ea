on absValue(n)
	if n < 0 then return -n
	return n
end absValue
absValue(-12) + absValue(3)
