set v to 2
if v is in {1, 2} then
    "member"
else
    "other"
end if
