#pragma once
// Font names of the window designs and the settings file ("宋体", "SimSun", "MS Sans Serif",
// "Times New Roman") mapped to fonts installed here, through one substitution table.
#include <QFont>
#include <QString>

namespace platform {

// The installed family to use for a design font name. A name that is installed stays as it
// is; a known Windows name maps to the first installed candidate; anything else gives the
// application's default family.
QString fontFamilyFor(const QString& designName);

// A font of the design name and point size, through the table.
QFont designFont(const QString& designName, qreal pointSize);

}  // namespace platform
