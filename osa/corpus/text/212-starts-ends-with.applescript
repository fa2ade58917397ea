set f to "track01.wav"
{f starts with "track", f ends with ".wav", f begins with "x"}
