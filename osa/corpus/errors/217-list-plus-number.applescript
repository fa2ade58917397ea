try
	{1, 2} + 1
on error number n
	n
end try
