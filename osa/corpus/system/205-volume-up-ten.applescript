set volume output volume (output volume of (get volume settings)) + 10
