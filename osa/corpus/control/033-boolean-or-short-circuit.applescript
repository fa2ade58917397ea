set L to {}
if (count of L) = 0 or item 1 of L = 5 then "ok"
