/*
 * Maps a window design's font name to an installed family through a fixed table of name groups,
 * each with an ordered list of installed families to try. A name in a group gets that group's
 * first installed candidate, or the application's default family when none is installed; a name in
 * no group is kept when it is installed, else the default is used. designFont builds a QFont from
 * that family.
 */
#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace platform {
namespace {

struct Substitute {
  QStringList names;       // design names, compared without letter case
  QStringList candidates;  // installed families to try, in order
};

const std::array<Substitute, 4>& table() {
  // Built once on the first call and kept for the life of the program.
  static const std::array<Substitute, 4> t{{
      {{QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("新宋体"),
        QStringLiteral("NSimSun"), QStringLiteral("细明体"), QStringLiteral("細明體"),
        QStringLiteral("MingLiU"), QStringLiteral("PMingLiU"), QStringLiteral("新細明體"),
        QStringLiteral("黑体"), QStringLiteral("SimHei")},
       {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("AR PL UMing CN"), QStringLiteral("Droid Sans Fallback")}},
      {{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
        QStringLiteral("System")},
       {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
        QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")}},
      {{QStringLiteral("Times New Roman"), QStringLiteral("Times")},
       {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
        QStringLiteral("Noto Serif"), QStringLiteral("FreeSerif")}},
      {{QStringLiteral("Courier New"), QStringLiteral("Courier"), QStringLiteral("Fixedsys")},
       {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
        QStringLiteral("Noto Mono")}},
  }};
  return t;
}

}  // namespace

QString fontFamilyFor(const QString& designName) {
  const QStringList installed = QFontDatabase::families();
  const QString name = designName.trimmed();
  for (const Substitute& s : table()) {
    // The first group that holds the name decides the result, so a listed name such as "Arial"
    // maps to a candidate even when "Arial" itself is installed.
    if (!s.names.contains(name, Qt::CaseInsensitive)) continue;
    for (const QString& c : s.candidates)
      if (installed.contains(c, Qt::CaseInsensitive)) return c;
    return QApplication::font().family();
  }
  // An empty or blank name is never looked up and gives the default family.
  if (!name.isEmpty() && installed.contains(name, Qt::CaseInsensitive)) return name;
  return QApplication::font().family();
}

QFont designFont(const QString& designName, qreal pointSize) {
  QFont f(fontFamilyFor(designName));
  // A size of zero or less keeps the QFont's default point size.
  if (pointSize > 0) f.setPointSizeF(pointSize);
  return f;
}

}  // namespace platform
