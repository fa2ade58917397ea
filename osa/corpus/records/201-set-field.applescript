set song to {title:"Intro", bpm:100}
set bpm of song to 128
bpm of song
