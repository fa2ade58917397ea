minutes
