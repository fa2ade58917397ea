(reverse of characters of "stressed") as text
