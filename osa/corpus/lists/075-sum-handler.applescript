on sum(L)
    set t to 0
    repeat with v in L
        set t to t + v
    end repeat
    t
end sum
sum({1.5, 2.5})
