"007" as integer
