on rev(s)
    if length of s ≤ 1 then return s
    return rev(text 2 thru -1 of s) & character 1 of s
end rev
rev("fader")
