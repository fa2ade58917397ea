on f()
	return 1 / 0
end f
f()
