set midi_value to 65
if midi_value > 64 then
    set delta to midi_value - 64
else
    set delta to -(64 - midi_value)
end if
delta
