on run
    return "ran"
end run
