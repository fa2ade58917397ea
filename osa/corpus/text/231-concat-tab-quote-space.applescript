set s to quote & "x" & quote & space & tab & "y"
length of s
