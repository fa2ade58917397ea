considering numeric strings
    set r to "10" > "9"
end considering
r
