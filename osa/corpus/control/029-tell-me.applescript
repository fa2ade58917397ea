on ping()
    return "pong"
end ping
tell me to ping()
