{class of ("1" as number), class of ("1.5" as number)}
