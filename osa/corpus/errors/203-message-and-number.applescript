try
	error "Out of range" number 1001
on error errMsg number errNum
	return errMsg & " / " & errNum
end try
