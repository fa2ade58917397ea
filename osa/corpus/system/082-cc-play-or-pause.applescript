set midi_value to 100
if midi_value > 63 then
    tell application "Spotify" to play
else
    tell application "Spotify" to pause
end if
