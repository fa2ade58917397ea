set f to choose file with prompt "Pick a sample"
