set cur to output volume of (get volume settings)
set volume output volume (cur + 10)
