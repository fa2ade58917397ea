set midi_value to 7
if midi_value mod 2 = 0 then
    "even"
else
    "odd"
end if
