// kvx_encipher <key>: the bytes of standard input enciphered with the
// program's own Thin-ICE under the ASCII key, as the game's ".ctx" files are,
// on standard output. The fake games of the tests store their scripts so.

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "gamefiles/IceCipher.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <key>\n", argv[0]);
        return 2;
    }
    const std::string plain{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::cout << NS_KVX::TThinIce(NS_KVX::IceKeyOf(argv[1])).EncryptBytes(plain);
    return std::cout.flush() ? 0 : 1;
}
