set L to {{1, 2}}
set L to L & {{3, 4}}
count of L
