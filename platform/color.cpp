#include "platform/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor vbColor(std::int64_t number) {
  if (number >= 0x80000000LL && number <= 0x800000FFLL) {
    // System colours: map the ones window designs use onto the palette.
    const QPalette pal = QGuiApplication::palette();
    switch (number & 0xFF) {
      case 0x05: return pal.color(QPalette::Base);          // window background
      case 0x08: return pal.color(QPalette::Text);          // window text
      case 0x0D: return pal.color(QPalette::Highlight);     // selection
      case 0x0E: return pal.color(QPalette::HighlightedText);
      case 0x0F: return pal.color(QPalette::Button);        // button face
      case 0x11: return pal.color(QPalette::PlaceholderText);  // grey text
      case 0x12: return pal.color(QPalette::ButtonText);
      default: return pal.color(QPalette::WindowText);
    }
  }
  const auto v = static_cast<std::uint32_t>(number & 0xFFFFFF);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

std::int64_t vbColorNumber(const QColor& color) {
  return rgbNumber(color.red(), color.green(), color.blue());
}

}  // namespace platform
