"Value: " & (7 / 2)
