class of ("abc" as string)
