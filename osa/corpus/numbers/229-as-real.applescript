3 as real
