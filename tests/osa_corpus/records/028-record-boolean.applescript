muted of {muted:true}
