set noteNumber to 38
if noteNumber = 36 or noteNumber = 38 then "drum"
