set r to {a:1} & {a:2, c:3}
{a of r, c of r}
