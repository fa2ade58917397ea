script Stack
	property items_ : {}
	on push(x)
		set end of items_ to x
	end push
	on pop()
		set x to last item of items_
		if (count of items_) = 1 then
			set items_ to {}
		else
			set items_ to items 1 thru -2 of items_
		end if
		return x
	end pop
end script
Stack's push(1)
Stack's push(2)
{Stack's pop(), count of Stack's items_}
