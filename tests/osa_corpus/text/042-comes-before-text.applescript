"apple" comes before "banana"
