class of ((current date) as text)
