try
    error "nope" number -1708
on error e number n
    e & " " & n
end try
