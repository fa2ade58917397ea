-- application: language
-- construct: POSIX file of a missing path as alias
-- outcome: runs
try
	set a to POSIX file "/no/such/file.txt" as alias
on error msg number n
	return n
end try
