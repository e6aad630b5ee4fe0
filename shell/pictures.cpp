#include "shell/pictures.h"

#include "platform/widgets/fonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <functional>

namespace pictures {
namespace {

const QColor kInk(40, 52, 70);
const QColor kBlue(38, 110, 200);
const QColor kGreen(40, 150, 70);
const QColor kRed(200, 50, 40);
const QColor kPaper(250, 250, 246);
const QColor kFolder(232, 184, 64);

// A hand-held radio on a 16-unit canvas: body, antenna, speaker grille and a display.
void drawRadio(QPainter& p, const QColor& body) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(10.2, 0.6, 1.6, 5.0), 0.6, 0.6);  // antenna
  p.setBrush(body);
  p.drawRoundedRect(QRectF(4.0, 4.0, 8.5, 11.4), 1.6, 1.6);
  p.setBrush(QColor(190, 230, 200));
  p.drawRect(QRectF(5.4, 5.4, 5.7, 3.0));  // display
  p.setPen(QPen(kPaper, 0.7));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(5.6, 10.0 + 1.6 * i), QPointF(10.9, 10.0 + 1.6 * i));
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
  p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double len = std::max(0.01, std::hypot(d.x(), d.y()));
  const QPointF u(d.x() / len, d.y() / len), n(-u.y(), u.x());
  QPainterPath head;
  head.moveTo(to + u * 1.6);
  head.lineTo(to - u * 2.2 + n * 2.4);
  head.lineTo(to - u * 2.2 - n * 2.4);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(head);
}

void drawPicture(QPainter& p, int n) {
  switch (n) {
    case 1: {  // New: a sheet with a folded corner and a plus
      QPainterPath sheet;
      sheet.moveTo(3, 1);
      sheet.lineTo(10, 1);
      sheet.lineTo(13, 4);
      sheet.lineTo(13, 15);
      sheet.lineTo(3, 15);
      sheet.closeSubpath();
      p.setPen(QPen(kInk, 0.9));
      p.setBrush(kPaper);
      p.drawPath(sheet);
      p.drawPolyline(QPolygonF({QPointF(10, 1), QPointF(10, 4), QPointF(13, 4)}));
      p.setPen(QPen(kGreen, 1.8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 7.5), QPointF(8, 12.5));
      p.drawLine(QPointF(5.5, 10), QPointF(10.5, 10));
      break;
    }
    case 2: {  // Open: a folder
      p.setPen(QPen(kInk, 0.9));
      p.setBrush(kFolder.darker(115));
      QPainterPath back;
      back.moveTo(1, 3);
      back.lineTo(6, 3);
      back.lineTo(7.5, 4.5);
      back.lineTo(14, 4.5);
      back.lineTo(14, 13.5);
      back.lineTo(1, 13.5);
      back.closeSubpath();
      p.drawPath(back);
      p.setBrush(kFolder);
      p.drawPolygon(QPolygonF({QPointF(1, 13.5), QPointF(3.5, 7), QPointF(15.5, 7), QPointF(13.5, 13.5)}));
      break;
    }
    case 3: {  // Save: a diskette
      p.setPen(QPen(kInk, 0.9));
      p.setBrush(kBlue);
      p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.2, 1.2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.setBrush(QColor(210, 215, 225));
      p.drawRect(QRectF(3.5, 9, 9, 5.5));
      p.setBrush(kInk);
      p.drawRect(QRectF(9.5, 2.5, 1.5, 3));
      break;
    }
    case 4: {  // Read: from the radio into the computer
      p.save();
      p.translate(-2.5, 0);
      drawRadio(p, kBlue);
      p.restore();
      drawArrow(p, QPointF(10.5, 10), QPointF(13.8, 10), kGreen);
      break;
    }
    case 5: {  // Write: from the computer into the radio
      p.save();
      p.translate(2.5, 0);
      drawRadio(p, kBlue);
      p.restore();
      drawArrow(p, QPointF(0.8, 10), QPointF(4.2, 10), kRed);
      break;
    }
    case 6: {  // Port: a serial plug with its pins
      p.setPen(QPen(kInk, 0.9));
      p.setBrush(QColor(160, 170, 185));
      p.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(15, 4), QPointF(13, 11), QPointF(3, 11)}));
      p.setBrush(kInk);
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(3.6 + 2.2 * i, 6.2), 0.7, 0.7);
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(4.7 + 2.2 * i, 8.7), 0.7, 0.7);
      p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 11), QPointF(8, 15));
      break;
    }
    case 7: {  // Exit: a door with an arrow leaving it
      p.setPen(QPen(kInk, 0.9));
      p.setBrush(QColor(170, 110, 60));
      p.drawRect(QRectF(2, 1.5, 7.5, 13));
      p.setBrush(kFolder);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(7.8, 8.5), 0.8, 0.8);
      drawArrow(p, QPointF(6.5, 8), QPointF(13.2, 8), kRed);
      break;
    }
    default:
      break;
  }
}

// An icon of square pixmaps in the sizes given, each drawn when it is first asked for: a window
// system or a toolbar that never asks for a size never draws it. A drawn size is given as a set
// of all the pixmaps gives it; any other request (another size, another mode or state) goes to
// that whole set, made at the first such request.
class DrawnIconEngine : public QIconEngine {
 public:
  DrawnIconEngine(QList<int> sizes, std::function<QPixmap(int size)> draw)
      : sizes_(std::move(sizes)), draw_(std::move(draw)), drawn_(sizes_.size()) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // as a set of pixmaps paints: the pixmap for the rectangle's size in device pixels
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (drawnSize(size, mode, state) >= 0) return size;
    return set().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    if (const qsizetype n = drawnSize(size, mode, state); n >= 0) {
      QPixmap& drawn = drawn_[n];
      if (drawn.isNull()) drawn = draw_(size.width());
      return drawn;
    }
    return set().pixmap(scale > 1.0 ? size / scale : size, std::max<qreal>(scale, 1.0), mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
      for (int size : sizes_) sizes << QSize(size, size);
    return sizes;
  }
  QString key() const override { return QStringLiteral("DrawnIconEngine"); }
  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

 private:
  // The index of a size asked for as it is drawn, -1 for any other request.
  qsizetype drawnSize(const QSize& size, QIcon::Mode mode, QIcon::State state) const {
    if (mode != QIcon::Normal || state != QIcon::Off || size.width() != size.height()) return -1;
    return sizes_.indexOf(size.width());
  }
  const QIcon& set() {
    if (set_.isNull())
      for (qsizetype n = 0; n < sizes_.size(); ++n)
        set_.addPixmap(drawn_[n].isNull() ? draw_(sizes_[n]) : drawn_[n]);
    return set_;
  }

  QList<int> sizes_;
  std::function<QPixmap(int)> draw_;
  QList<QPixmap> drawn_;
  QIcon set_;
};

QIcon DrawnIcon(QList<int> sizes, std::function<QPixmap(int size)> draw) {
  return QIcon(new DrawnIconEngine(std::move(sizes), std::move(draw)));
}

QPixmap pictureAt(int n, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 16.0, size / 16.0);
  drawPicture(p, n);
  return pixmap;
}

}  // namespace

QIcon ToolbarPicture(int n) {
  return DrawnIcon({16, 24, 32}, [n](int size) { return pictureAt(n, size); });
}

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);  // drawn on a 64-unit canvas

  // a rounded tile in the blue of the start-up picture
  QLinearGradient sky(0, 2, 0, 62);
  sky.setColorAt(0, QColor(46, 128, 200));
  sky.setColorAt(1, QColor(20, 60, 120));
  p.setPen(QPen(QColor(14, 42, 86), 1.2));
  p.setBrush(sky);
  p.drawRoundedRect(QRectF(2.6, 2.6, 58.8, 58.8), 12, 12);

  // the radio (its 16-unit drawing spans x 4..12.5, y 0.6..15.4); from 48 pixels up it
  // sends radio waves from its antenna's tip, which would only blur in the smaller sizes
  const bool waves = size >= 48;
  const double scale = waves ? 2.9 : 3.5;
  const QPointF origin = waves ? QPointF(7, 11) : QPointF(3.1, 4);
  if (waves) {
    const QPointF tip = origin + QPointF(11, 0.6) * scale;
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (double r : {5.5, 10.0, 14.5})
      p.drawArc(QRectF(tip.x() - r, tip.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
  }
  p.translate(origin);
  p.scale(scale, scale);
  drawRadio(p, QColor(235, 240, 248));
  return image;
}

QIcon ProgramIcon() {
  return DrawnIcon({16, 24, 32, 48, 64, 128, 256}, [](int size) { return QPixmap::fromImage(ProgramIconImage(size)); });
}

QImage SplashPicture(int language) {
  QImage image(230, 70, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient sky(0, 0, 230, 70);
  sky.setColorAt(0, QColor(20, 60, 120));
  sky.setColorAt(1, QColor(40, 120, 190));
  p.fillRect(image.rect(), sky);

  // radio waves from the antenna's tip
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
  const QPointF tip(52, 8);
  for (int r = 5; r <= 15; r += 5) p.drawArc(QRectF(tip.x() - r, tip.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);

  p.save();
  p.translate(6, 4);
  p.scale(3.9, 3.9);
  drawRadio(p, QColor(235, 240, 248));
  p.restore();

  p.setPen(Qt::white);
  QFont title = platform::designFont(QStringLiteral("MS Sans Serif"), 0);
  title.setPixelSize(language == 0 ? 30 : 26);
  title.setBold(true);
  p.setFont(title);
  const QRect titleBox = language == 0 ? QRect(70, 0, 155, 70) : QRect(70, 4, 155, 34);
  p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Talvex"));

  if (language >= 1 && language <= 3) {
    static const char* const subtitles[] = {"对讲机编程软件", "對講機編程軟體",
                                            "Radio Programming Software"};
    QFont sub = platform::designFont(language == 3 ? QStringLiteral("MS Sans Serif")
                                                   : QStringLiteral("宋体"),
                                     0);
    const QString subtitle = QString::fromUtf8(subtitles[language - 1]);
    int pixels = 14;
    do {  // the largest size that fits beside the radio
      sub.setPixelSize(pixels);
    } while (QFontMetrics(sub).horizontalAdvance(subtitle) > 152 && --pixels > 7);
    p.setFont(sub);
    p.setPen(QColor(220, 235, 255));
    p.drawText(QRect(71, 38, 155, 24), Qt::AlignLeft | Qt::AlignVCenter,
               subtitle);
  }
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(image.rect().adjusted(0, 0, -1, -1));
  return image;
}

}  // namespace pictures
