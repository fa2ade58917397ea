on removeItem(L, i)
	if i = 1 then return rest of L
	if i = (count of L) then return items 1 thru -2 of L
	return (items 1 thru (i - 1) of L) & (items (i + 1) thru -1 of L)
end removeItem
removeItem({"a", "b", "c", "d"}, 3)
