set volume output volume 150
