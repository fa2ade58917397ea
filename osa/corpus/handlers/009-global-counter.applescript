global counter
set counter to 0
on bump()
    set counter to counter + 1
end bump
bump()
bump()
return counter
