// Draws the three start-up pictures, one per language, into the folder given.
#include "shell/pictures.h"

#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_splash_pictures <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // Indexed by language - 1, so language 1 writes Norvy_CHS_3.jpg, 2 the CHT file and 3 the ENG
  // file.
  const char* const names[] = {"Norvy_CHS_3.jpg", "Norvy_CHT_3.jpg", "Norvy_ENG_3.jpg"};
  for (int language = 1; language <= 3; ++language) {
    QImageWriter writer(folder + u'/' + QString::fromLatin1(names[language - 1]), "jpg");
    // Qt reads this JPEG quality on a 0 to 100 scale.
    writer.setQuality(92);
    // The first failed write ends the run with status 1 and leaves earlier pictures in place; a
    // wrong argument count gives status 2 instead.
    if (!writer.write(pictures::SplashPicture(language))) {
      std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
      return 1;
    }
  }
  return 0;
}
