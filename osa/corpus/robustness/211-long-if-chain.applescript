set v to 57
if v = 0 then
	set r to 0
else if v = 1 then
	set r to 2
else if v = 2 then
	set r to 4
else if v = 3 then
	set r to 6
else if v = 4 then
	set r to 8
else if v = 5 then
	set r to 10
else if v = 6 then
	set r to 12
else if v = 7 then
	set r to 14
else if v = 8 then
	set r to 16
else if v = 9 then
	set r to 18
else if v = 10 then
	set r to 20
else if v = 11 then
	set r to 22
else if v = 12 then
	set r to 24
else if v = 13 then
	set r to 26
else if v = 14 then
	set r to 28
else if v = 15 then
	set r to 30
else if v = 16 then
	set r to 32
else if v = 17 then
	set r to 34
else if v = 18 then
	set r to 36
else if v = 19 then
	set r to 38
else if v = 20 then
	set r to 40
else if v = 21 then
	set r to 42
else if v = 22 then
	set r to 44
else if v = 23 then
	set r to 46
else if v = 24 then
	set r to 48
else if v = 25 then
	set r to 50
else if v = 26 then
	set r to 52
else if v = 27 then
	set r to 54
else if v = 28 then
	set r to 56
else if v = 29 then
	set r to 58
else if v = 30 then
	set r to 60
else if v = 31 then
	set r to 62
else if v = 32 then
	set r to 64
else if v = 33 then
	set r to 66
else if v = 34 then
	set r to 68
else if v = 35 then
	set r to 70
else if v = 36 then
	set r to 72
else if v = 37 then
	set r to 74
else if v = 38 then
	set r to 76
else if v = 39 then
	set r to 78
else if v = 40 then
	set r to 80
else if v = 41 then
	set r to 82
else if v = 42 then
	set r to 84
else if v = 43 then
	set r to 86
else if v = 44 then
	set r to 88
else if v = 45 then
	set r to 90
else if v = 46 then
	set r to 92
else if v = 47 then
	set r to 94
else if v = 48 then
	set r to 96
else if v = 49 then
	set r to 98
else if v = 50 then
	set r to 100
else if v = 51 then
	set r to 102
else if v = 52 then
	set r to 104
else if v = 53 then
	set r to 106
else if v = 54 then
	set r to 108
else if v = 55 then
	set r to 110
else if v = 56 then
	set r to 112
else if v = 57 then
	set r to 114
else if v = 58 then
	set r to 116
else if v = 59 then
	set r to 118
else if v = 60 then
	set r to 120
else if v = 61 then
	set r to 122
else if v = 62 then
	set r to 124
else if v = 63 then
	set r to 126
else if v = 64 then
	set r to 128
else if v = 65 then
	set r to 130
else if v = 66 then
	set r to 132
else if v = 67 then
	set r to 134
else if v = 68 then
	set r to 136
else if v = 69 then
	set r to 138
else if v = 70 then
	set r to 140
else if v = 71 then
	set r to 142
else if v = 72 then
	set r to 144
else if v = 73 then
	set r to 146
else if v = 74 then
	set r to 148
else if v = 75 then
	set r to 150
else if v = 76 then
	set r to 152
else if v = 77 then
	set r to 154
else if v = 78 then
	set r to 156
else if v = 79 then
	set r to 158
else if v = 80 then
	set r to 160
else if v = 81 then
	set r to 162
else if v = 82 then
	set r to 164
else if v = 83 then
	set r to 166
else if v = 84 then
	set r to 168
else if v = 85 then
	set r to 170
else if v = 86 then
	set r to 172
else if v = 87 then
	set r to 174
else if v = 88 then
	set r to 176
else if v = 89 then
	set r to 178
else if v = 90 then
	set r to 180
else if v = 91 then
	set r to 182
else if v = 92 then
	set r to 184
else if v = 93 then
	set r to 186
else if v = 94 then
	set r to 188
else if v = 95 then
	set r to 190
else if v = 96 then
	set r to 192
else if v = 97 then
	set r to 194
else if v = 98 then
	set r to 196
else if v = 99 then
	set r to 198
else if v = 100 then
	set r to 200
else if v = 101 then
	set r to 202
else if v = 102 then
	set r to 204
else if v = 103 then
	set r to 206
else if v = 104 then
	set r to 208
else if v = 105 then
	set r to 210
else if v = 106 then
	set r to 212
else if v = 107 then
	set r to 214
else if v = 108 then
	set r to 216
else if v = 109 then
	set r to 218
else if v = 110 then
	set r to 220
else if v = 111 then
	set r to 222
else if v = 112 then
	set r to 224
else if v = 113 then
	set r to 226
else if v = 114 then
	set r to 228
else if v = 115 then
	set r to 230
else if v = 116 then
	set r to 232
else if v = 117 then
	set r to 234
else if v = 118 then
	set r to 236
else if v = 119 then
	set r to 238
end if
r
