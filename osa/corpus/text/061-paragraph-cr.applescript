paragraph 2 of ("first" & return & "second")
