weekday of (current date) is in {Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}
