on collect(n)
    set out to {}
    repeat with i from 1 to n
        set end of out to i * i
    end repeat
    return out
end collect
collect(4)
