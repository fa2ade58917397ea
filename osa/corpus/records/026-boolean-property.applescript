set state to {muted:false, level:40}
if muted of state then
    "silent"
else
    "level " & level of state
end if
