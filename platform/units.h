#pragma once
// Window designs give sizes and positions in twips; 15 twips make one (device-independent)
// pixel, and Qt scales pixels for high-density screens.
#include <QRect>
#include <QSize>

namespace platform {

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
  // nearest pixel, halves away from zero
  return twips >= 0 ? (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel)
                    : -((-2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel));
}

inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

inline QSize twipsSize(int width, int height) {
  return QSize(twipsToPixels(width), twipsToPixels(height));
}

}  // namespace platform
