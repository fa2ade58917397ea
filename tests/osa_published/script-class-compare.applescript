-- application: none
-- construct: script as a class name compared with the class of a value
-- outcome: runs
-- prints: object value
on kindOf(thing)
	if class of thing is script then
		return "object"
	end if
	return "value"
end kindOf

script counter
	property total : 0
end script

kindOf(counter) & " " & kindOf(3)
