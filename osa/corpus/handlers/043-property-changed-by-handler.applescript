property mode : "volume"
on toggleMode()
    if mode is "volume" then
        set mode to "pan"
    else
        set mode to "volume"
    end if
end toggleMode
toggleMode()
mode
