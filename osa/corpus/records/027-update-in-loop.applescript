set counts to {hits:0}
repeat 3 times
    set hits of counts to (hits of counts) + 1
end repeat
hits of counts
