set total to 0
repeat with x in {1, 2, 3}
    set total to total + x
end repeat
total
