set s to get volume settings
if output muted of s then
    set volume without output muted
else
    set volume with output muted
end if
