#include "osa_commands.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    return osacompile_main(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
