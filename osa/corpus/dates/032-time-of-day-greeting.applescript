set h to hours of (current date)
if h < 12 then
    set greeting to "morning"
else if h < 18 then
    set greeting to "afternoon"
else
    set greeting to "evening"
end if
greeting is in {"morning", "afternoon", "evening"}
