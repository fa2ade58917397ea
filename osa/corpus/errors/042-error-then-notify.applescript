try
    error "Device offline"
on error errMsg
    display notification errMsg with title "Korvane"
end try
