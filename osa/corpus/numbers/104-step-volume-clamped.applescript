set level to 95
set level to level + 10
if level > 100 then set level to 100
level
