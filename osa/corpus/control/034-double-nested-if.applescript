set a to 1
set b to 2
if a = 1 then
    if b = 2 then
        set r to "both"
    else
        set r to "a only"
    end if
else
    set r to "neither"
end if
r
