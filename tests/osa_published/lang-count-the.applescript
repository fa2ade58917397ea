-- application: language
-- construct: the (count of …), number of items in
-- outcome: runs
set L to {"a", "b", "c"}
set n to the (count of L)
return n + (number of items in L)
