class of ({1} as list)
