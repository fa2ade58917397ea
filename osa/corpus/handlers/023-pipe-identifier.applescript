set |my var| to 3
return |my var| + 1
