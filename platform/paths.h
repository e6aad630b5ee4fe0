#pragma once
// Where the program's own files are: the folder of the executable, unless a test or the
// start-up moved it elsewhere.
#include <QString>

namespace platform {

QString programFolder();
void setProgramFolder(const QString& folder);  // empty: back to the executable's folder

// folder + "/" + name
QString inProgramFolder(const QString& name);

}  // namespace platform
