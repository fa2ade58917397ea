class of ("2.5" as number)
