{class of 1, class of "a", class of {}, class of {a:1}, class of true}
