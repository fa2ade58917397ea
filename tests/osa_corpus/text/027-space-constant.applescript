"a" & space & "b"
