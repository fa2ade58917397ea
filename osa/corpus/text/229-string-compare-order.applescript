{"apple" < "banana", "Zebra" comes after "apple"}
