on makeCounter(start)
	script
		property n : start
		on bump()
			set n to n + 1
			return n
		end bump
	end script
end makeCounter
set c1 to makeCounter(10)
set c2 to makeCounter(100)
c1's bump()
c2's bump()
{c1's bump(), c2's n}
