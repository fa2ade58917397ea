on showValue(v)
    display notification "Value " & v
end showValue
showValue(42)
