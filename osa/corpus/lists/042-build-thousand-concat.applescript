set L to {}
repeat with i from 1 to 1000
    set L to L & {i}
end repeat
item 500 of L
