on run argv
    return "got " & (count of argv) & " args"
end run
