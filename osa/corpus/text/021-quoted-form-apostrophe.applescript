quoted form of "it's here"
