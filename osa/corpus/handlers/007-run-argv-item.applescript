on run argv
    set firstArg to item 1 of argv
    return "first is " & firstArg
end run
