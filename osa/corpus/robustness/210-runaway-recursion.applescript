on down(n)
	return down(n + 1)
end down
down(1)
