count paragraphs of ("a" & linefeed & "b" & linefeed & "c")
