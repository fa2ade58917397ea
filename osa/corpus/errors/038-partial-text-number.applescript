try
    "12abc" as number
on error e number n
    n
end try
