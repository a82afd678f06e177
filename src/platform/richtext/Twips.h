// Distances in page files are twips, 1440 to the inch; pages are drawn at 96 pixels per inch.
#pragma once

namespace zetron::richtext {

inline constexpr int kTwipsPerPixel = 1440 / 96;

// To the nearest pixel, negative distances as their mirror image. 15 is odd, so no distance
// lies halfway between two pixels.
constexpr int twipsToPixels(int twips)
{
    constexpr int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

} // namespace zetron::richtext
