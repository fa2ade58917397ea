#include "parser.h"
#include "script_error.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Any text must either parse or give a syntax error: no crash, no hang, no runaway recursion.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    try {
        Parser::parse(text);
    } catch (const ScriptError &) {
    }
    return 0;
}
