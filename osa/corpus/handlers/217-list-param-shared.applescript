on addItem(L)
	set end of L to 9
end addItem
set x to {1}
addItem(x)
x
