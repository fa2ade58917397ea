return missing value
