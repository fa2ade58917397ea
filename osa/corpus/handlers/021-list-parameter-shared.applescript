on addItem(L, x)
    set end of L to x
end addItem
set myList to {1}
addItem(myList, 2)
return myList
