global g
on setIt()
    set g to 5
end setIt
setIt()
return g
