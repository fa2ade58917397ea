try
	item 4 of {"a", "b"}
on error m
	m
end try
