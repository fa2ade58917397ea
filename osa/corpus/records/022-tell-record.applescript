set r to {w:3, h:4}
tell r
    return (its w) * (its h)
end tell
