class of (12 as text)
