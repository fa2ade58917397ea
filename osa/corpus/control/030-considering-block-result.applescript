considering case
    set same to ("a" = "A")
end considering
same
