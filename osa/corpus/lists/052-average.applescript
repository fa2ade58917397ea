set vals to {10, 20, 30, 40}
set total to 0
repeat with v in vals
    set total to total + v
end repeat
total / (count of vals)
