set r to square(7)
on square(x)
	return x * x
end square
r
