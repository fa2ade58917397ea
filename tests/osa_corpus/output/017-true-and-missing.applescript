{true, missing value}
