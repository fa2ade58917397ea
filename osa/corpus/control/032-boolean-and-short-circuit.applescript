set L to {}
if (count of L) > 0 and item 1 of L = 5 then
    "five"
else
    "empty"
end if
