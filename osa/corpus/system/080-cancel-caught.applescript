try
    display dialog "Continue?"
    set r to "went on"
on error number -128
    set r to "canceled"
end try
r
