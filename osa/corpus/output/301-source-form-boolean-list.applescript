{true, false, missing value}
