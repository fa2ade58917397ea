#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A connection to sway's IPC socket ($SWAYSOCK): a message goes out, its JSON reply comes back.
class SwayIpc {
public:
    enum Message : std::uint32_t { RunCommand = 0, GetOutputs = 3, GetTree = 4 };

    // nullptr when this session has no sway, or its socket does not answer.
    static std::unique_ptr<SwayIpc> connect();
    ~SwayIpc();
    SwayIpc(const SwayIpc &) = delete;
    SwayIpc &operator=(const SwayIpc &) = delete;

    // The reply, or none when sway did not answer in time or in its own form.
    std::optional<nlohmann::json> ask(Message type, const std::string &payload = std::string());

private:
    explicit SwayIpc(int socket) : socket_(socket) {}
    int socket_;
};
