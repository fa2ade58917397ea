try
	set r to 10 / 0
on error number n
	n
end try
