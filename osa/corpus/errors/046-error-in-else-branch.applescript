set v to 200
if v ≤ 127 then
    set r to v
else
    try
        error "too high"
    on error m
        set r to m
    end try
end if
r
