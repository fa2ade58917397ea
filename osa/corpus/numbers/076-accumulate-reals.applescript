set total to 0
repeat with v in {0.5, 1.25, 2}
    set total to total + v
end repeat
total
