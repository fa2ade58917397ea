try
	doesNotExist()
on error m number n
	n
end try
