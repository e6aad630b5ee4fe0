#include "core/frmShowErr.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Talvex"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Talvex"));
  auto* view = window.menuBar()->addMenu(QStringLiteral("View"));
  view->addAction(QStringLiteral("提示"), [] { frmShowErr::get(); });
  window.setCentralWidget(new QLabel(QStringLiteral("Talvex radio programming"), &window));
  window.resize(880, 640);
  window.show();
  return QApplication::exec();
}
