// The channel window's lists beside the option controls: the user's edits of the FM-radio and
// two-tone grids, and the serial-number import on the hidden panel. The key lists go through
// the option table (frmChMemOptions.cpp); the phone book and the passwords are in frmChMem.cpp.
#include "core/chdisplay.h"
#include "core/filetext.h"
#include "core/owntexts.h"
#include "core/optiongrids.h"
#include "core/program.h"
#include "core/serialno.h"
#include "editor/frmChMem.h"
#include "platform/errortrap.h"
#include "platform/widgets/filedialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

// ---- FM radio and two-tone grids ------------------------------------------------------------

void frmChMem::vsfgGridRadio_AfterEdit(int row, int /*col*/) {
  if (gintOptLoading == -1) return;
  // Only the edited channel is stored: the others keep their bytes, also those the grid
  // cannot show.
  platform::runQuietly([row] { modRadioCh::RadioChToSave(row); });
}

void frmChMem::vsfgGridTwoTone_AfterEdit(int index, int row, int /*col*/) {
  if (gintOptLoading == -1 || index != 0) return;
  // Only the edited record is stored and corrected; the others keep what they hold.
  platform::runQuietly([row] { modTwoTone::TwoToneRowToSave(row); });
}

// ---- serial-number import -------------------------------------------------------------------

void frmChMem::buildSerialImport(QGridLayout* grid, int line) {
  QWidget* panel = fraNoVisiable;
  cmdImportSeq = new QPushButton(panel);
  cboImportSeq = new platform::ComboBox(panel);
  cboImportSeq->hide();
  const char* arrows[2] = {"<<", ">>"};
  for (int k = 0; k < 2; ++k) {
    auto* button = new QPushButton(QLatin1String(arrows[k]), panel);
    button->hide();
    cmdSeqSwitch[static_cast<std::size_t>(k)] = button;
    connect(button, &QPushButton::clicked, this, [this, k] { cmdSeqSwitch_Click(k); });
  }
  chkAutoNextSn = new QCheckBox(panel);
  chkAutoNextSn->hide();
  txtSeqExample = new QPlainTextEdit(panel);
  txtSeqExample->setReadOnly(true);
  txtSeqExample->setPlainText(
      QStringLiteral("SN Example:\n[SerialNo]\n1=SN First\n2=SN Second\n3=SN Third"));
  grid->addWidget(cmdImportSeq, line, 0);
  grid->addWidget(cboImportSeq, line, 1);
  grid->addWidget(cmdSeqSwitch[0], line, 2);
  grid->addWidget(cmdSeqSwitch[1], line, 3);
  grid->addWidget(chkAutoNextSn, line, 4);
  grid->addWidget(txtSeqExample, line + 1, 0, 1, 5);
  connect(cmdImportSeq, &QPushButton::clicked, this, [this] { cmdImportSeq_Click(); });
  connect(cboImportSeq, &platform::ComboBox::Click, this, [this] { cboImportSeq_Click(); });
}

QString frmChMem::askSerialFile() {
  // it starts in the folder of the current data file
  return platform::askFile(this, {.folder = QFileInfo(gstrDatFile).absolutePath()});
}

void frmChMem::cmdImportSeq_Click() {
  const bool hadChoice = cboImportSeq->ListIndex() >= 0;
  const QString path = askSerialFile();
  if (path.isEmpty()) return;
  const modSerialNo::List list = modSerialNo::Read(path);
  if (list.refusal != modSerialNo::Refusal::None) {
    // the list keeps what it held
    const QString text = list.refusal == modSerialNo::Refusal::NotUtf8
                             ? softFace(owntext::kSerialFileNotUtf8).arg(path)
                             : softFace(owntext::kSerialFileNotRead).arg(modFileText::Refused(path, list.file));
    QMessageBox(QMessageBox::Warning, softFace(70), text, QMessageBox::Ok, this).exec();
    return;
  }
  platform::runQuietly([&] {
    cboImportSeq->Clear();
    for (const QString& item : list.items) cboImportSeq->AddItem(item);
    const bool any = !list.items.isEmpty();
    if (any) cboImportSeq->setListIndex(0);  // copies the first serial number
    for (QPushButton* b : cmdSeqSwitch) b->setVisible(any);
    chkAutoNextSn->setVisible(any);
    if (any)
      txtSeqExample->hide();
    else if (!hadChoice)
      txtSeqExample->show();
  });
}

void frmChMem::cboImportSeq_Click() {
  // The serial number's first 16 characters become the first line of the embedded message.
  platform::runQuietly([this] {
    if (cboImportSeq->ListIndex() < 0) return;
    txtPc.at(2)->setText(modSerialNo::Serial(cboImportSeq->Text()));
  });
}

void frmChMem::cmdSeqSwitch_Click(int index) {
  const int count = cboImportSeq->ListCount();
  const int at = cboImportSeq->ListIndex();
  if (count == 0) return;
  if (index == 0 && at > 0) cboImportSeq->setListIndex(at - 1);
  if (index == 1 && at < count - 1) cboImportSeq->setListIndex(at + 1);
}
