try
	set y to undefinedThing + 1
on error m number n
	n
end try
