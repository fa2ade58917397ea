if 3 > 2 then return "yes"
