#include "platform/widgets/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <array>

namespace platform {
namespace {

struct Substitute {
  QStringList names;       // design names, compared without letter case
  QStringList candidates;  // installed families to try, in order
};

const std::array<Substitute, 4>& table() {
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

// The installed family for a design name, or an empty text when the application's default
// family is to be used.
QString installedFamilyFor(const QString& name) {
  const QStringList installed = QFontDatabase::families();
  for (const Substitute& s : table()) {
    if (!s.names.contains(name, Qt::CaseInsensitive)) continue;
    for (const QString& c : s.candidates)
      if (installed.contains(c, Qt::CaseInsensitive)) return c;
    return QString();
  }
  if (!name.isEmpty() && installed.contains(name, Qt::CaseInsensitive)) return name;
  return QString();
}

// What installedFamilyFor found for each name, for the running application: asking the font
// database builds its whole list of families each time. Fonts added to or removed from the
// application empty it.
QHash<QString, QString>& knownFamilies() {
  static QHash<QString, QString> known;
  static QPointer<QGuiApplication> app;
  if (app != qGuiApp) {
    known.clear();
    app = qGuiApp;
    if (app) QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { known.clear(); });
  }
  return known;
}

}  // namespace

QString fontFamilyFor(const QString& designName) {
  const QString name = designName.trimmed();
  QHash<QString, QString>& known = knownFamilies();
  auto it = known.constFind(name);
  if (it == known.constEnd()) it = known.insert(name, installedFamilyFor(name));
  return it->isEmpty() ? QApplication::font().family() : *it;
}

QFont designFont(const QString& designName, qreal pointSize) {
  QFont f(fontFamilyFor(designName));
  if (pointSize > 0) f.setPointSizeF(pointSize);
  return f;
}

}  // namespace platform
