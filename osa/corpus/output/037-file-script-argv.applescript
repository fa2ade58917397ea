on run argv
    return (item 2 of argv) & (item 1 of argv)
end run
