count of "🎹🎚"
