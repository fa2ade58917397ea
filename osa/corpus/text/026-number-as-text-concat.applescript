(5 as text) & "x"
