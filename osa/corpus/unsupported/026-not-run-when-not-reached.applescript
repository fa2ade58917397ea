if false then
    tell application "Mail" to check for new mail
end if
return "skipped"
