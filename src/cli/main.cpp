// Placeholder until the reader lands: the command-line converter.
#include <cstdio>
int main() { std::puts("tarnivel-convert: not built yet"); return 1; }
