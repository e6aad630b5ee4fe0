// Draws the program's icon for the desktop: <folder>/<n>x<n>/apps/talvex.png for each size n
// given, the layout of an icon theme.
#include "shell/pictures.h"

#include <QDir>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_program_icons <folder> <size>...\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "make_program_icons: no icon of size %s\n", argv[i]);
      return 2;
    }
    const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    QImageWriter writer(apps + QStringLiteral("/talvex.png"), "png");
    if (!QDir().mkpath(apps) || !writer.write(pictures::ProgramIconImage(size))) {
      std::fprintf(stderr, "make_program_icons: %s\n", qPrintable(writer.errorString()));
      return 1;
    }
  }
  return 0;
}
