set velocity to 90
if velocity > 100 then
    set layer to 3
else if velocity > 60 then
    set layer to 2
else if velocity > 0 then
    set layer to 1
else
    set layer to 0
end if
layer
