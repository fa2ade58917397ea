set L to {"a", "b", "c"}
set out to ""
repeat with i from 1 to count of L
    set out to out & i & item i of L
end repeat
out
