global history
set history to {}
on remember(x)
	set end of history to x
end remember
remember("a")
remember("b")
history
