// The file commands: New, Open, Save and Save As of data files, the template reload that New
// shares with the band presets, and the Data folder with the untitled file.
#include "core/chdisplay.h"
#include "core/chtable.h"
#include "core/filetext.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "core/template.h"
#include "editor/frmChMem.h"
#include "platform/paths.h"
#include "platform/widgets/filedialog.h"
#include "shell/mdifrmMain.h"
#include "shell/modPlaces.h"
#include "shell/modShellText.h"
#include "shell/shellvalues.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

void mdifrmMain::NewFile() {
  modShowErr::Trap(QStringLiteral("mdifrmMain->NewFile"), [this] {
    if (msgBox(softFace(74), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) !=
        QMessageBox::Yes)
      return;
    // The current file becomes the untitled one only when the template was read: otherwise
    // the data are still those of the current file, and the user is told.
    if (!modTemplate::NewFileSol()) {
      msgBox(modShellText::TemplateNotRead(modTemplate::TemplateFile()), QMessageBox::Ok,
             QMessageBox::Critical);
      return;
    }
    gstrDatFile = gstrUntitledFile;
    ShowDatFilePanel();
  });
}

bool mdifrmMain::OpenFile(const QString& strFilePath) {
  bool read = false;
  QString path = strFilePath;
  // Why the file was not opened (a folder, a FIFO, one the user may not read, a missing one),
  // told with the reason; a file that is no data file (too short) is told as the wrong type.
  // Either leaves the image as it was. The file is opened once, by the reader.
  platform::files::Refusal refusal;
  const bool trapped = !modShowErr::Trap(QStringLiteral("mdifrmMain->OpenFile"), [&] {
    if (path.isEmpty()) {
      path = askDataFile(false);
      if (path.isEmpty()) return;  // cancelled: nothing changes
    }
    modAdjMode::ReadDatFile(path, &refusal);
    modChMem::SoftDisplay();
    gstrDatFile = path;
    ShowDatFilePanel();
    read = true;
  });
  if (trapped)
    msgBox(refusal.kind != platform::files::Refusal::None ? modFileText::NotOpened(path, refusal) : softFace(83),
           QMessageBox::Ok, QMessageBox::Critical);
  return read;
}

// The menu's Save and Save As and the toolbar's Save: the tone being typed in the channel grid
// goes into the image first.
void mdifrmMain::mnuFileSave_Click() {
  frmChMem::get().cboGridChCtdcs_LostFocus();
  SaveFile();
}

void mdifrmMain::mnuFileSaveAs_Click() {
  frmChMem::get().cboGridChCtdcs_LostFocus();
  SaveAsFile();
}

void mdifrmMain::SaveFile() {
  const bool trapped = !modShowErr::Trap(QStringLiteral("mdifrmMain->SaveFile"), [this] {
    activateWindow();
    setFocus();
    if (msgBox(softFace(82), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) ==
        QMessageBox::Yes)
      SaveAsFile();
  });
  if (trapped) msgBox(softFace(84), QMessageBox::Ok, QMessageBox::Critical);
}

void mdifrmMain::SaveAsFile() {
  QString chosen;
  if (!modShowErr::Trap(QStringLiteral("mdifrmMain->SaveAsFile"),
                        [&] { chosen = askDataFile(true); })) {
    msgBox(softFace(86), QMessageBox::Ok, QMessageBox::Critical);
    return;
  }
  if (chosen.isEmpty()) return;  // cancelled: nothing changes
  SaveDatFile(chosen);
}

bool mdifrmMain::SaveDatFile(const QString& path) {
  // The file is written whole or not at all; when the save fails the user is told and the
  // current file stays the one it was.
  const bool saved = modShowErr::Trap(QStringLiteral("mdifrmMain->SaveDatFile"), [&] {
    modChMem::ChInfoToIicDat();
    modAdjMode::WriteDatFile(path);
  });
  if (!saved) {
    msgBox(softFace(86), QMessageBox::Ok, QMessageBox::Critical);
    return false;
  }
  gstrDatFile = path;
  ShowDatFilePanel();
  return true;
}

void mdifrmMain::GenerateDatFolder() {
  const QString folder = modPlaces::DataFolder();
  gstrUntitledFile = folder + QStringLiteral("/Untitled.Kmr4");
  gstrDatFile = gstrUntitledFile;
  ShowDatFilePanel();
  modShowErr::Trap(QStringLiteral("mdifrmMain->GenerateDatFolder"), [&] {
    if (!modPlaces::MakeDataFolder(folder))
      throw platform::RuntimeError(QStringLiteral("cannot make the folder ") + folder);
  });
}

QString mdifrmMain::askDataFile(bool save) {
  // the dialog starts in the folder of the current data file
  const QFileInfo current(gstrDatFile);
  const QString start = QFileInfo(current.absolutePath()).isDir() ? current.absolutePath()
                                                                   : modPlaces::DataFolder();
  return platform::askFile(this, {.save = save,
                                  .filter = QStringLiteral("DataKmr4 File(*.Kmr4)"),
                                  .defaultSuffix = save ? QStringLiteral("Kmr4") : QString(),
                                  .folder = start});
}
