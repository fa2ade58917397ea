"42" as integer
