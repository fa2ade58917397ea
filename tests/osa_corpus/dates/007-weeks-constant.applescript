weeks
