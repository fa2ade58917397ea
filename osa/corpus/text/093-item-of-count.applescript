"Item " & 1 & " of " & 3
