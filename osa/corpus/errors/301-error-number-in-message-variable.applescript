try
	set x to {1, 2, 3}
	set y to item 10 of x
on error errorMessage number errorNumber
	set result_ to "Error " & errorNumber
end try
result_
