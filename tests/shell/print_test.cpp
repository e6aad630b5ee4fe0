// The print command: the toolbar's Print button through Qt's print dialog into a PDF file, whose
// text is read back with pdftotext.
#include "core/chdisplay.h"
#include "core/image.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "shell/shellvalues.h"
#include "start_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using testing_support::whenModal;

namespace {

void putBytes(int address, const QByteArray& bytes) {
  for (int i = 0; i < bytes.size(); ++i)
    gbytIicDat.at(static_cast<std::size_t>(address + i)) = static_cast<std::uint8_t>(bytes[i]);
}

// Chooses printing to a PDF file in the print dialog, names the file and prints, as a person
// would.
void printToPdf(const QString& pdf, bool* seen) {
  whenModal([pdf, seen](QWidget* w) {
    auto* dialog = qobject_cast<QPrintDialog*>(w);
    *seen = dialog != nullptr;
    if (!dialog) return;
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !file) {
      dialog->reject();
      return;
    }
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
    file->setText(pdf);
    dialog->accept();
  });
}

// The text of a PDF file, its lines laid out as on the page, blanks within a line run together
// (and ligatures such as "ﬀ" as their letters).
QStringList pdfLines(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  QStringList lines;
  const QString text = QString::fromUtf8(p.readAllStandardOutput())
                           .normalized(QString::NormalizationForm_KC);
  for (const QString& line : text.split(u'\n'))
    if (!line.trimmed().isEmpty()) lines.append(line.simplified());
  return lines;
}

// A picture of the first page under the build's screenshots, to look at.
void pagePicture(const QString& pdf, const QString& name) {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
  QDir().mkpath(folder);
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                     QStringLiteral("-singlefile"), pdf, folder + u'/' + name});
}

class Print : public StartTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    prepare(GetParam());
    start();
  }
};

TEST_P(Print, TheChannelListGoesIntoAPdfFileAsTheGridShowsIt) {
  // channels 1 and 3 used (3 with tones and without TX), channel 2 empty
  putBytes(0xC800, QByteArray::fromHex("2506604425066044FFFFFFFF"));
  putBytes(0xC820, QByteArray::fromHex("00500043FFFFFFFF8503"));
  modChMem::SoftDisplay();
  const platform::FlexGrid& grid = *frmChMem::get().vsfgGridCh;
  auto rowText = [&grid](int row) {
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c) cells.append(grid.displayText(row, c));
    return cells.join(u' ').simplified();
  };
  ASSERT_EQ(grid.displayText(1, 1), QStringLiteral("446.00625"));
  ASSERT_EQ(grid.displayText(3, 1), QStringLiteral("430.05000"));
  ASSERT_TRUE(grid.displayText(2, 1).isEmpty());

  const QString pdf = folder.path("channels.pdf");
  bool dialogSeen = false;
  printToPdf(pdf, &dialogSeen);
  mdifrmMain::get().tlbButtons[12]->trigger();  // the toolbar's Print button
  EXPECT_TRUE(dialogSeen);
  ASSERT_TRUE(QFileInfo::exists(pdf));

  pagePicture(pdf, QStringLiteral("print_language%1").arg(GetParam()));
  const QStringList lines = pdfLines(pdf);
  ASSERT_FALSE(lines.isEmpty());
  // on top: the channel window's caption, the file and the year of the date
  EXPECT_EQ(lines[0], softFace(382).simplified());
  EXPECT_EQ(lines[1], (softFace(85) + gstrDatFile).simplified());
  EXPECT_TRUE(lines[2].contains(QString::number(QDate::currentDate().year()))) << qPrintable(lines[2]);
  // the used channels' rows as the grid shows them, and no other row
  const QStringList rows = lines.mid(3);
  EXPECT_TRUE(rows.contains(rowText(1))) << qPrintable(rowText(1) + u'\n' + rows.join(u'\n'));
  EXPECT_TRUE(rows.contains(rowText(3))) << qPrintable(rowText(3) + u'\n' + rows.join(u'\n'));
  for (const QString& line : rows) EXPECT_FALSE(line.startsWith(QStringLiteral("2 "))) << qPrintable(line);
  // every heading of the grid (one may wrap after a blank or a slash in its column)
  const QString page = lines.join(u' ');
  static const QRegularExpression wrap(QStringLiteral("\\s+|(?<=/)"));
  for (int c = 0; c < grid.Cols(); ++c)
    for (const QString& word : grid.TextMatrix(0, c).split(wrap, Qt::SkipEmptyParts))
      EXPECT_TRUE(page.contains(word)) << qPrintable(word);
}

INSTANTIATE_TEST_SUITE_P(Language, Print, ::testing::Values(3, 1));

class PrintDialog : public StartTest {};

TEST_F(PrintDialog, CancelledPrintsNothing) {
  prepare(3);
  start();
  bool printDialog = false;
  whenModal([&printDialog](QWidget* w) {
    printDialog = qobject_cast<QPrintDialog*>(w) != nullptr;
    static_cast<QDialog*>(w)->reject();
  });
  // what the hidden menu item runs; the item itself cannot be chosen
  mdifrmMain::get().mnuPrintFile_Click();
  EXPECT_TRUE(printDialog);
  EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
  EXPECT_TRUE(testing_support::answeredMessages().isEmpty());
}

}  // namespace
