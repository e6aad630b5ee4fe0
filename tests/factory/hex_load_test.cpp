// The service window's HEX load and clear button, run for real: a file chosen in the file
// dialog, read by the HEX reader and loaded into the memory image, or refused with the image
// left as it was.
#include "core/hexload.h"
#include "core/production.h"
#include "factory/memorygrid.h"
#include "service_fixture.h"
#include "support/bad_hex_files.h"
#include "support/dialogs.h"
#include "support/firmware_hex.h"
#include "support/refused_files.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace {

using testing_support::SyntheticFirmware;

QString data(int address, const QByteArray& bytes) { return SyntheticFirmware::record(address, 0x00, bytes); }
const QString kEnd = QStringLiteral(":00000001FF");

class HexLoad : public ServiceWindow {
 protected:
  frmMain* w = nullptr;
  void SetUp() override {
    ServiceWindow::SetUp();
    testing_support::clearAnswers();
    modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("ProductionFolder"), folder.path(QStringLiteral("production")),
                         gstrDefFile);
    w = &startUp();
    w->show();
    gbytIicDat.fill(0x11);
  }
  void TearDown() override {
    EXPECT_EQ(testing_support::pendingAnswers(), 0);
    testing_support::clearAnswers();
    ServiceWindow::TearDown();
  }
  // Writes the lines as a file with the given line end and loads it through the button.
  // A refused file is answered with OK to its message.
  QString load(const QStringList& lines, const char* end = "\r\n", const QString& name = QStringLiteral("image.hex"),
               bool refused = false) {
    const QString path = folder.path(name);
    testing_support::writeFile(path, lines.join(QString::fromLatin1(end)).toLatin1() + end);
    testing_support::answerFileDialog(path);
    if (refused) testing_support::answerMessageBox(QMessageBox::Ok);
    w->cmdReadDat->click();
    return path;
  }
};

TEST_F(HexLoad, AGoodFileFillsTheImageAndKeepsTheDataPages) {
  struct Case {
    const char* name;
    const char* end;
    bool lowerCase;
  };
  const Case cases[] = {{"CR LF", "\r\n", false}, {"LF", "\n", false}, {"lower case", "\r\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gbytIicDat.fill(0x11);
    QStringList lines{SyntheticFirmware::record(0, 0x04, QByteArray(2, 0)), data(0x0000, QByteArray(16, 0x42)),
                      data(0x2000, QByteArray::fromHex("0102")), data(0xF000, QByteArray(4, 0x24)),
                      data(0xE900, QByteArray(16, 0x10)), kEnd};
    if (c.lowerCase)
      for (QString& l : lines) l = l.toLower();
    const QString path = load(lines, c.end);
    EXPECT_EQ(gbytIicDat[0x0000], 0x42);
    EXPECT_EQ(gbytIicDat[0x000F], 0x42);
    EXPECT_EQ(gbytIicDat[0x2001], 0x02);  // every line read, not only the first
    EXPECT_EQ(gbytIicDat[0xF003], 0x24);
    EXPECT_EQ(gbytIicDat[0x0010], 0xA5);  // no record: filled
    EXPECT_EQ(gbytIicDat[0xFFFF], 0xA5);
    EXPECT_EQ(gbytIicDat[0xC800], 0x11);  // data pages kept
    EXPECT_EQ(gbytIicDat[0xEC00], 0x11);
    // 0xE907 reads 0x10 after the load: the alignment pages take the file's bytes.
    EXPECT_EQ(gbytIicDat[0xE900], 0x10);
    EXPECT_EQ(gbytIicDat[0xF800], 0xA5);
    EXPECT_EQ(w->lblFileName->text(), QStringLiteral("文件名: ") + path);
    EXPECT_TRUE(w->cmdWriteFlash->isEnabled());
    EXPECT_EQ(w->vsfgGridFlash->TextMatrix(1, 1), QStringLiteral("42"));
  }
  EXPECT_TRUE(testing_support::answeredMessages().isEmpty());
}

TEST_F(HexLoad, ARefusedFileLeavesTheImageAndSaysWhy) {
  load({data(0, QByteArray(4, 0x77)), kEnd}, "\r\n", QStringLiteral("first.hex"));
  const QString label = w->lblFileName->text();
  const IicImage before = gbytIicDat;
  for (const testing_support::BadHexFile& c : testing_support::badHexFiles()) {
    SCOPED_TRACE(c.name);
    testing_support::clearAnswers();
    const QString path = load(c.lines, "\r\n", QStringLiteral("refused.hex"), true);
    EXPECT_EQ(gbytIicDat, before);
    EXPECT_EQ(w->lblFileName->text(), label);
    ASSERT_EQ(testing_support::answeredMessages().size(), 1);
    EXPECT_TRUE(testing_support::answeredMessages().first().contains(path));
    EXPECT_TRUE(testing_support::answeredMessages().first().contains(QString::fromLatin1(c.why)))
        << testing_support::answeredMessages().first().toStdString();
  }
}

// A file that is not read (what is there is no regular file, may not be read, is gone by the
// time it is read, is larger than any image, or fails otherwise) is named with why in the UI
// language, and the image stays as it was.
TEST_F(HexLoad, AFileNotReadIsToldInTheUiLanguage) {
  const QString path = load({data(0, QByteArray(4, 0x77)), kEnd});
  const QByteArray text = testing_support::readFile(path);
  const QString label = w->lblFileName->text();
  const IicImage before = gbytIicDat;
  const qint64 size = 300LL << 20;  // sparse
  const char* headings[] = {"HEX 文件没有读入，数据没有改变：\n", "HEX 檔案沒有讀入，資料沒有改變：\n",
                            "The HEX file was not loaded; the data were not changed:\n"};
  testing_support::forEachRefusal({}, [&](testing_support::FileRefusal kind, int language) {
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    ASSERT_TRUE(testing_support::writeFile(path, text));
    testing_support::clearAnswers();
    std::optional<testing_support::RefusedFile> refused;
    testing_support::answerFileDialogRefused(path, refused, kind, text, size);
    testing_support::answerMessageBox(QMessageBox::Ok);
    w->cmdReadDat->click();
    ASSERT_TRUE(refused && refused->made());
    refused.reset();
    EXPECT_EQ(testing_support::answeredMessages(),
              QStringList{QString::fromUtf8(headings[language - 1]) + path + u'\n' +
                          testing_support::reasonText(kind, language, size, modGridFlash::kHexFileMaxBytes)});
    EXPECT_EQ(gbytIicDat, before);
    EXPECT_EQ(w->lblFileName->text(), label);
  });
}

TEST_F(HexLoad, NoLineOfAnEarlierFileIsLoadedAgain) {
  load({data(0x0000, QByteArray(4, 0x01)), data(0x0100, QByteArray(4, 0x02)), data(0x0200, QByteArray(4, 0x03)), kEnd});
  EXPECT_EQ(gbytIicDat[0x0200], 0x03);
  // The firmware page's load of the same lines, once more: only the second file's lines.
  load({data(0x0000, QByteArray(4, 0x09)), kEnd}, "\n", QStringLiteral("second.hex"));
  EXPECT_EQ(gstrHexLine[1], kEnd);
  EXPECT_TRUE(gstrHexLine[2].isEmpty());
  EXPECT_TRUE(gstrHexLine[3].isEmpty());
  modGridFlash::HexLinesToIicDat(glngFlashLastAddr);
  EXPECT_EQ(gbytIicDat[0x0000], 0x09);
  EXPECT_EQ(gbytIicDat[0x0100], 0xA5);
  EXPECT_EQ(gbytIicDat[0x0200], 0xA5);
}

TEST_F(HexLoad, TheDialogStartsInTheProductionFolderAndACancelChangesNothing) {
  QString shown;
  testing_support::whenModal([&shown](QWidget* dialog) {
    shown = qobject_cast<QFileDialog*>(dialog)->directory().absolutePath();
    qobject_cast<QDialog*>(dialog)->reject();
  });
  w->cmdReadDat->click();
  const QString expected = folder.path(QStringLiteral("production/测试模式"));
  EXPECT_EQ(shown, QDir(expected).absolutePath());
  EXPECT_TRUE(QDir(expected).exists());
  EXPECT_EQ(gbytIicDat[0], 0x11);
  EXPECT_TRUE(w->lblFileName->text().isEmpty());

  // A folder that cannot be made: none is offered, the dialog opens all the same.
  testing_support::writeFile(folder.path(QStringLiteral("plain")), "x");
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("ProductionFolder"), folder.path(QStringLiteral("plain/production")),
                       gstrDefFile);
  EXPECT_TRUE(modProduction::ProductionFolder(QStringLiteral("测试模式")).isEmpty());
  testing_support::cancelDialog();
  w->cmdReadDat->click();
  EXPECT_EQ(gbytIicDat[0], 0x11);
}

TEST_F(HexLoad, TheClearButtonErasesTheChosenPage) {
  EXPECT_EQ(w->cboFlashPage->currentText(), QStringLiteral("63"));
  w->cmdClrFlashPage->click();
  EXPECT_EQ(std::count(gbytIicDat.begin() + 0xFC00, gbytIicDat.end(), 0xFF), 0x400);
  EXPECT_EQ(gbytIicDat[0xFBFF], 0x11);
  int faces = 0;
  gintTmOn = -1;
  modAdjMode::SetAdjDatToFaceHandler([&faces] { ++faces; });
  w->cboFlashPage->setCurrentIndex(58);
  w->cmdClrFlashPage->click();
  EXPECT_EQ(gbytIicDat[0xE800], 0xFF);
  EXPECT_EQ(gbytIicDat[0xEBFF], 0xFF);
  EXPECT_EQ(gbytIicDat[0xE7FF], 0x11);
  EXPECT_EQ(gbytIicDat[0xEC00], 0x11);
  EXPECT_EQ(faces, 1);
  EXPECT_EQ(w->vsfgGridFlash->TextMatrix(memorygrid::rowOf(0xE800), 1), QStringLiteral("FF"));
}

}  // namespace
