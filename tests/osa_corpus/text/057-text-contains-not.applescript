not ("abc" contains "d")
