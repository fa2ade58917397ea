"x" & linefeed & "y"
