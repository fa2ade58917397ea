script Counter
	property n : 0
	on increment()
		set n to n + 1
		return n
	end increment
end script
Counter's increment()
Counter's increment()
tell Counter to increment()
