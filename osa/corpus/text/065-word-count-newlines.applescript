count words of ("one" & return & "two three")
