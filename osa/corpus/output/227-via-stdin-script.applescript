set x to "from stdin"
x
