on stats(L)
    set total to 0
    repeat with v in L
        set total to total + v
    end repeat
    return {sum:total, n:(count of L)}
end stats
set s to stats({2, 4, 6})
(sum of s) / (n of s)
