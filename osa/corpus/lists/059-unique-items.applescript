set out to {}
repeat with v in {1, 2, 2, 3, 1}
    if out does not contain contents of v then set end of out to contents of v
end repeat
out
