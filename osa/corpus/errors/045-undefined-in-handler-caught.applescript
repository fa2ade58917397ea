on f()
    return notDefinedAnywhere
end f
try
    f()
on error e number n
    n
end try
