set muted to true
if muted then
    set label to "muted"
else
    set label to "live"
end if
label
