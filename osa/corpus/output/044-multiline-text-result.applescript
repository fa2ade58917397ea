set s to "a" & linefeed & "b"
