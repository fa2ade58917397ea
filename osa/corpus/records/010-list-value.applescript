L of {L:{1, 2}}
