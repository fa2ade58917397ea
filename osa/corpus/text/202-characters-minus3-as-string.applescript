characters -3 thru -1 of "abcdef" as string
