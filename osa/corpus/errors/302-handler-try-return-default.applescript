on safeNumber(t)
	try
		return t as number
	on error
		return 0
	end try
end safeNumber
{safeNumber("12"), safeNumber("x")}
