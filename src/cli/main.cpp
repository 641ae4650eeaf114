// tarnivel-convert: converts web pages into plain-text files from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/convert.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return tarnivel::RunConvert(arguments, std::cerr);
}
