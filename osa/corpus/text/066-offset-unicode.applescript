offset of "é" in "café"
