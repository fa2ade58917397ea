considering case
    set r to "Hello" contains "hello"
end considering
r
