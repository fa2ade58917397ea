set fields to {"note", 36, "Kick"}
set line_ to ""
repeat with i from 1 to count of fields
    set line_ to line_ & item i of fields
    if i < (count of fields) then set line_ to line_ & ","
end repeat
line_
