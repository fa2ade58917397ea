on findNote(L, n)
    repeat with i from 1 to count of L
        if item i of L = n then return i
    end repeat
    return 0
end findNote
findNote({36, 38, 42}, 42)
