#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The scripts run lately, most recent first: spares started from now on parse them while they
// wait, so that a mapping's script, once run, runs unparsed ever after. The runner hands them
// to each spare as a memory file of its own (each script as a 32-bit length and its bytes).
class LearnedScripts {
public:
    static constexpr std::size_t MAX_SCRIPTS = 32;
    // Longer scripts are not learned: the one who runs them parses them.
    static constexpr std::uint32_t MAX_SCRIPT_BYTES = 16 * 1024;
    // All of them together: parsing 32 KiB takes a spare about 8 ms, before it is ready.
    static constexpr std::size_t MAX_TOTAL_BYTES = 32 * 1024;

    LearnedScripts() = default;
    LearnedScripts(const LearnedScripts &) = delete;
    LearnedScripts &operator=(const LearnedScripts &) = delete;
    ~LearnedScripts();

    void learn(std::string_view script);
    // The memory file with the scripts learned so far; -1 while none is, or when it cannot be
    // made. Remade after a change; the runner keeps it open.
    int descriptor();

    // What a spare reads from the file it was handed; nothing when it is missing or broken.
    static std::vector<std::string> read(int fd);

private:
    std::vector<std::string> _scripts;
    std::size_t _total_bytes = 0;
    int _file = -1;
    bool _changed = false;
};
