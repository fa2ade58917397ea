set cur to output volume of (get volume settings)
set newVol to cur - 60
if newVol < 0 then set newVol to 0
set volume output volume newVol
newVol
