to greet(n)
    return "Hello, " & n
end greet
greet("Ann")
