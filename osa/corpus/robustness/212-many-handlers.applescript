on h0(x)
	return x + 0
end h0
on h1(x)
	return x + 1
end h1
on h2(x)
	return x + 2
end h2
on h3(x)
	return x + 3
end h3
on h4(x)
	return x + 4
end h4
on h5(x)
	return x + 5
end h5
on h6(x)
	return x + 6
end h6
on h7(x)
	return x + 7
end h7
on h8(x)
	return x + 8
end h8
on h9(x)
	return x + 9
end h9
on h10(x)
	return x + 10
end h10
on h11(x)
	return x + 11
end h11
on h12(x)
	return x + 12
end h12
on h13(x)
	return x + 13
end h13
on h14(x)
	return x + 14
end h14
on h15(x)
	return x + 15
end h15
on h16(x)
	return x + 16
end h16
on h17(x)
	return x + 17
end h17
on h18(x)
	return x + 18
end h18
on h19(x)
	return x + 19
end h19
on h20(x)
	return x + 20
end h20
on h21(x)
	return x + 21
end h21
on h22(x)
	return x + 22
end h22
on h23(x)
	return x + 23
end h23
on h24(x)
	return x + 24
end h24
on h25(x)
	return x + 25
end h25
on h26(x)
	return x + 26
end h26
on h27(x)
	return x + 27
end h27
on h28(x)
	return x + 28
end h28
on h29(x)
	return x + 29
end h29
on h30(x)
	return x + 30
end h30
on h31(x)
	return x + 31
end h31
on h32(x)
	return x + 32
end h32
on h33(x)
	return x + 33
end h33
on h34(x)
	return x + 34
end h34
on h35(x)
	return x + 35
end h35
on h36(x)
	return x + 36
end h36
on h37(x)
	return x + 37
end h37
on h38(x)
	return x + 38
end h38
on h39(x)
	return x + 39
end h39
on h40(x)
	return x + 40
end h40
on h41(x)
	return x + 41
end h41
on h42(x)
	return x + 42
end h42
on h43(x)
	return x + 43
end h43
on h44(x)
	return x + 44
end h44
on h45(x)
	return x + 45
end h45
on h46(x)
	return x + 46
end h46
on h47(x)
	return x + 47
end h47
on h48(x)
	return x + 48
end h48
on h49(x)
	return x + 49
end h49
on h50(x)
	return x + 50
end h50
on h51(x)
	return x + 51
end h51
on h52(x)
	return x + 52
end h52
on h53(x)
	return x + 53
end h53
on h54(x)
	return x + 54
end h54
on h55(x)
	return x + 55
end h55
on h56(x)
	return x + 56
end h56
on h57(x)
	return x + 57
end h57
on h58(x)
	return x + 58
end h58
on h59(x)
	return x + 59
end h59
on h60(x)
	return x + 60
end h60
on h61(x)
	return x + 61
end h61
on h62(x)
	return x + 62
end h62
on h63(x)
	return x + 63
end h63
on h64(x)
	return x + 64
end h64
on h65(x)
	return x + 65
end h65
on h66(x)
	return x + 66
end h66
on h67(x)
	return x + 67
end h67
on h68(x)
	return x + 68
end h68
on h69(x)
	return x + 69
end h69
on h70(x)
	return x + 70
end h70
on h71(x)
	return x + 71
end h71
on h72(x)
	return x + 72
end h72
on h73(x)
	return x + 73
end h73
on h74(x)
	return x + 74
end h74
on h75(x)
	return x + 75
end h75
on h76(x)
	return x + 76
end h76
on h77(x)
	return x + 77
end h77
on h78(x)
	return x + 78
end h78
on h79(x)
	return x + 79
end h79
on h80(x)
	return x + 80
end h80
on h81(x)
	return x + 81
end h81
on h82(x)
	return x + 82
end h82
on h83(x)
	return x + 83
end h83
on h84(x)
	return x + 84
end h84
on h85(x)
	return x + 85
end h85
on h86(x)
	return x + 86
end h86
on h87(x)
	return x + 87
end h87
on h88(x)
	return x + 88
end h88
on h89(x)
	return x + 89
end h89
on h90(x)
	return x + 90
end h90
on h91(x)
	return x + 91
end h91
on h92(x)
	return x + 92
end h92
on h93(x)
	return x + 93
end h93
on h94(x)
	return x + 94
end h94
on h95(x)
	return x + 95
end h95
on h96(x)
	return x + 96
end h96
on h97(x)
	return x + 97
end h97
on h98(x)
	return x + 98
end h98
on h99(x)
	return x + 99
end h99
on h100(x)
	return x + 100
end h100
on h101(x)
	return x + 101
end h101
on h102(x)
	return x + 102
end h102
on h103(x)
	return x + 103
end h103
on h104(x)
	return x + 104
end h104
on h105(x)
	return x + 105
end h105
on h106(x)
	return x + 106
end h106
on h107(x)
	return x + 107
end h107
on h108(x)
	return x + 108
end h108
on h109(x)
	return x + 109
end h109
on h110(x)
	return x + 110
end h110
on h111(x)
	return x + 111
end h111
on h112(x)
	return x + 112
end h112
on h113(x)
	return x + 113
end h113
on h114(x)
	return x + 114
end h114
on h115(x)
	return x + 115
end h115
on h116(x)
	return x + 116
end h116
on h117(x)
	return x + 117
end h117
on h118(x)
	return x + 118
end h118
on h119(x)
	return x + 119
end h119
on h120(x)
	return x + 120
end h120
on h121(x)
	return x + 121
end h121
on h122(x)
	return x + 122
end h122
on h123(x)
	return x + 123
end h123
on h124(x)
	return x + 124
end h124
on h125(x)
	return x + 125
end h125
on h126(x)
	return x + 126
end h126
on h127(x)
	return x + 127
end h127
on h128(x)
	return x + 128
end h128
on h129(x)
	return x + 129
end h129
on h130(x)
	return x + 130
end h130
on h131(x)
	return x + 131
end h131
on h132(x)
	return x + 132
end h132
on h133(x)
	return x + 133
end h133
on h134(x)
	return x + 134
end h134
on h135(x)
	return x + 135
end h135
on h136(x)
	return x + 136
end h136
on h137(x)
	return x + 137
end h137
on h138(x)
	return x + 138
end h138
on h139(x)
	return x + 139
end h139
on h140(x)
	return x + 140
end h140
on h141(x)
	return x + 141
end h141
on h142(x)
	return x + 142
end h142
on h143(x)
	return x + 143
end h143
on h144(x)
	return x + 144
end h144
on h145(x)
	return x + 145
end h145
on h146(x)
	return x + 146
end h146
on h147(x)
	return x + 147
end h147
on h148(x)
	return x + 148
end h148
on h149(x)
	return x + 149
end h149
h149(1)
