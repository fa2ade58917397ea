{a:"one", b:"two"} as list
