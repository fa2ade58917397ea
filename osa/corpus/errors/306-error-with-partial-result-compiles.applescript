try
	error "x" number 5 partial result {1}
on error m number n partial result p
	count of p
end try
