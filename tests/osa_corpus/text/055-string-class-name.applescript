class of ("a" & "b")
