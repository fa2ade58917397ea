on MyFunc()
    return 1
end MyFunc
myfunc()
