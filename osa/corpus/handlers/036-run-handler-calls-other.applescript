on run
    return helper() & "!"
end run
on helper()
    return "hi"
end helper
