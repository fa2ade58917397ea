set v to 100
((round (v / 127 * 1000)) / 10) as text
