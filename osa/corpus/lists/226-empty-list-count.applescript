set L to {}
if L is {} then return "empty, " & (count of L)
