script Settings
	property channel : 10
	property label : "Drums"
end script
set channel of Settings to 11
(label of Settings) & " on " & (channel of Settings)
