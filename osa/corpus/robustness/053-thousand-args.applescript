on run argv
    count of argv
end run
