run script "on run {a, b}
return a & b
end run" with parameters {"x", "y"}
