try
    tell application "Mail" to check for new mail
on error m number n
    return "caught"
end try
