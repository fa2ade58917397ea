3 does not equal 3
