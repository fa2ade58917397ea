set volume output volume 50
