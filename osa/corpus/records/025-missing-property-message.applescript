try
    set r to {a:1}
    get zz of r
on error number n
    n
end try
