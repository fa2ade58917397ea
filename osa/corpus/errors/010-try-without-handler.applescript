set x to 1
try
    error "ignored"
end try
return x
