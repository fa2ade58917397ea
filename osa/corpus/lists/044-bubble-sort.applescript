on sortList(L)
    set n to count of L
    repeat with i from 1 to n - 1
        repeat with j from 1 to n - i
            if item j of L > item (j + 1) of L then
                set tmp to item j of L
                set item j of L to item (j + 1) of L
                set item (j + 1) of L to tmp
            end if
        end repeat
    end repeat
    return L
end sortList
sortList({3, 1, 2})
