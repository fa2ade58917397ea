try
	error number -128
on error number -128
	return "cancelled"
end try
