property step : 5
on nextValue(v)
    return v + step
end nextValue
nextValue(10)
