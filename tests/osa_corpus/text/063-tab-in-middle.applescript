"a" & tab & "b"
