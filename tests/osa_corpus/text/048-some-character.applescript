some character of "aaa"
