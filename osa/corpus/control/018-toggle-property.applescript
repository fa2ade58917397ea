property isOn : false
set isOn to not isOn
if isOn then
    return "on"
else
    return "off"
end if
