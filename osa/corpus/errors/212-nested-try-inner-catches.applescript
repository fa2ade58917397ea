set log_ to {}
try
	try
		error "A"
	on error m
		set end of log_ to "inner " & m
	end try
	set end of log_ to "after"
on error
	set end of log_ to "outer"
end try
log_
