class of ("4" as number)
