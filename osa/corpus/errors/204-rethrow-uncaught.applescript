try
	error "inner" number 77
on error m number n
	error "outer: " & m number n
end try
