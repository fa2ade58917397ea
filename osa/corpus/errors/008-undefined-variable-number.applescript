try
    return undefinedThing + 1
on error number n
    return n
end try
