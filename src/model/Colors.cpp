/*
 * Writes colours as the game's scheme text: four decimal numbers joined by single spaces.
 */
#include "model/Colors.h"

namespace NS_KVX {

namespace {
std::string SchemeText(unsigned r, unsigned g, unsigned b, unsigned a)
{
    return std::to_string(r) + ' ' + std::to_string(g) + ' ' + std::to_string(b) + ' ' + std::to_string(a);
}
} // namespace

// {10, 20, 30} gives "10 20 30 255".
std::string ColorToSchemeString(const TRgbColor& c) { return SchemeText(c.R, c.G, c.B, 255); }

std::string ColorToSchemeStringA(const TRgbaColor& c) { return SchemeText(c.R, c.G, c.B, c.A); }

} // namespace NS_KVX
