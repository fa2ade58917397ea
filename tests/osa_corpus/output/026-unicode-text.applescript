"café ☕"
