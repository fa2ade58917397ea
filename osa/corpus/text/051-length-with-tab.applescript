length of ("a" & tab & "b")
