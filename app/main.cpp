// The program starts with its start-up window, whose load settles the settings, the language
// and the tables; its timer then runs the main window's start-up.
#include "shell/frmSplash.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Talvex"));
  QGuiApplication::setDesktopFileName(QStringLiteral("talvex"));  // its desktop entry and icon
  frmSplash& splash = frmSplash::get();
  if (splash.EndsProgram()) {
    splash.close();
    return 0;
  }
  splash.show();
  return QApplication::exec();
}
