set log_ to {}
try
    try
        error "one"
    on error
        set end of log_ to "inner"
    end try
    set end of log_ to "after"
on error
    set end of log_ to "outer"
end try
return log_
