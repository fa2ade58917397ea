2.5 as text
