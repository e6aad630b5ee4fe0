// Makes the shipped data files from the default image (defaultimage.cpp):
//   make_default_files <folder>
// writes <folder>/dhcpqec.def (the template) and <folder>/DefRadioSet.def (the factory
// defaults). Each save draws new permutations, so the bytes differ from run to run while the
// files load to the same image.
#include "core/image.h"
#include "core/modAdjMode.h"
#include "tools/default_files/defaultimage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <exception>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    err << "usage: make_default_files <folder>\n";
    return 2;
  }
  const QDir folder(args[1]);
  if (!folder.exists()) {
    err << "make_default_files: no folder " << args[1] << '\n';
    return 1;
  }
  gbytIicDat = default_files::defaultImage();
  try {
    for (const char* name : {"dhcpqec.def", "DefRadioSet.def"}) {
      const QString path = folder.filePath(QString::fromLatin1(name));
      modAdjMode::WriteDatFile(path);
      // Shipped files hold no secret: readable by everybody, like the rest of the program.
      QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
  } catch (const std::exception& e) {
    err << "make_default_files: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
