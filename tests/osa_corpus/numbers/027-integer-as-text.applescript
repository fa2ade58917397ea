5 as text
