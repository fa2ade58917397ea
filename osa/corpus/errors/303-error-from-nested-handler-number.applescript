on inner()
	error "deep" number 1234
end inner
on outer()
	inner()
end outer
try
	outer()
on error number n
	n
end try
