property label : "Fader"
on describe(v)
    return my label & " " & v
end describe
describe(7)
