set L to {}
repeat with i from 1 to 20000
    set L to L & {i}
end repeat
count of L
