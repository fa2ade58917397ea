on check(v)
	if v > 127 then error "Value too high" number 500
	return v
end check
try
	check(200)
on error m number n
	m & " (" & n & ")"
end try
