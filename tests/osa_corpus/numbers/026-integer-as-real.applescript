5 as real
