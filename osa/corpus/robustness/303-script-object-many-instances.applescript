on makeObj(i)
	script
		property v : i
	end script
end makeObj
set objs to {}
repeat with i from 1 to 1000
	set end of objs to makeObj(i)
end repeat
v of item 1000 of objs
