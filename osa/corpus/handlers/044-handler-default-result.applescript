on lastValue()
    set x to 7
end lastValue
lastValue()
