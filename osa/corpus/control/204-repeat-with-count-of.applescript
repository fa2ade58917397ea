set theList to {"red", "green", "blue"}
set total to 0
repeat with i from 1 to count of theList
	set total to total + (length of item i of theList)
end repeat
return total
