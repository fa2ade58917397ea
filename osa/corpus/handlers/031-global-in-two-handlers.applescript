global lastValue
on remember(v)
    set lastValue to v
end remember
on recall()
    return lastValue
end recall
remember(42)
recall()
