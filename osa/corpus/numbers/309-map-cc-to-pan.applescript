set cc to 0
set pan to (cc - 64) / 64 * 100
round pan
