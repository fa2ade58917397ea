quote & "hi" & quote
