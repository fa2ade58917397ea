try
	error number 42
on error m number n
	n
end try
