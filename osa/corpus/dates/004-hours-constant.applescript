hours
