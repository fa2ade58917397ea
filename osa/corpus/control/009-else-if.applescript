set midi_value to 100
if midi_value < 43 then
    set zone to "low"
else if midi_value < 86 then
    set zone to "mid"
else
    set zone to "high"
end if
zone
