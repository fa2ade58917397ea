script Greeter
	on run
		return "ran"
	end run
end script
run script Greeter
