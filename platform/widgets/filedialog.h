#pragma once
// The program's file dialogs, one set-up for all: Qt's own dialog (not the desktop's), modal
// over its owner, files found whatever the letter case of their extension, no name preset.
#include <QString>

class QWidget;

namespace platform {

struct FileDialogSetup {
  bool save = false;        // a name to save under (any name), else an existing file to open
  QString filter{};         // "DataKmr4 File(*.Kmr4)"; empty: every file
  QString defaultSuffix{};  // added to a name typed without an extension; empty: none
  QString folder{};         // where the dialog starts, when it is an existing folder
};

// Shows the dialog and returns the path chosen; empty when the user cancelled.
QString askFile(QWidget* owner, const FileDialogSetup& setup);

}  // namespace platform
