on makeLabel given name:n, size:s
    return n & ":" & s
end makeLabel
makeLabel given name:"vol", size:3
