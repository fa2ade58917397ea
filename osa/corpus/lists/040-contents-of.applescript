set out to {}
repeat with x in {"a", "b"}
    set end of out to contents of x
end repeat
out
