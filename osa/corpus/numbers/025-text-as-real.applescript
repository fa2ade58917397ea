"3.5" as real
