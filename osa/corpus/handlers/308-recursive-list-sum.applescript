on sumList(L)
	if L is {} then return 0
	return (item 1 of L) + sumList(rest of L)
end sumList
sumList({1, 2, 3, 4})
