on clamp(v, lo, hi)
    if v < lo then return lo
    if v > hi then return hi
    return v
end clamp
on toPercent(v)
    return clamp(round (v / 127 * 100), 0, 100)
end toPercent
toPercent(200)
