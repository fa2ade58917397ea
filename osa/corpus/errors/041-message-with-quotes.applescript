on check(name)
    error "No device named \"" & name & "\"" number 500
end check
check("Pad")
