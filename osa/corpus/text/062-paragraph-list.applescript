paragraphs of ("one" & linefeed & "two")
