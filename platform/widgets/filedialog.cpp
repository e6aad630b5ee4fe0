/*
 * Builds a Qt file dialog from a FileDialogSetup, runs it modally with exec() and returns the
 * first selected path, or an empty string when the dialog is not accepted.
 */
#include "platform/widgets/filedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

QString askFile(QWidget* owner, const FileDialogSetup& setup) {
  QFileDialog dialog(owner);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(setup.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(setup.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);  // *.kmr4, *.Kmr4, *.KMR4 alike
  if (!setup.filter.isEmpty()) dialog.setNameFilter(setup.filter);
  if (!setup.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(setup.defaultSuffix);
  // A folder that is not an existing directory is ignored, so the dialog opens wherever it starts
  // by default.
  if (!setup.folder.isEmpty() && QFileInfo(setup.folder).isDir()) dialog.setDirectory(setup.folder);
  dialog.selectFile(QString());
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList chosen = dialog.selectedFiles();
  // An accepted dialog with no selected file also returns an empty string, the same as a cancel.
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace platform
