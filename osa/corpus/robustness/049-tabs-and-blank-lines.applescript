	set x to 4

		x
