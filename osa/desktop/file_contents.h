#pragma once

#include <string>

// The bytes of a file a script reads. Throws ActionError: -43 when there is no such file, -5000
// when it cannot be read, "not supported" past the size a script may read at once.
std::string read_file_contents(const std::string &path);
