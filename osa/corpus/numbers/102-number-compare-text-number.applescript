"10" as integer > 9
