try
    error "a" number 1
on error e number k
    set r to {e, k}
end try
return r
