on a()
	on b()
	end b
end a
