if true then
    set x to 1
end
x
