on f()
	local temp
	set temp to 5
	return temp * 2
end f
set temp to 1
f() + temp
