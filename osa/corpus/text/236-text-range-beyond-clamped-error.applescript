try
	text 1 thru 10 of "abc"
on error number n
	n
end try
