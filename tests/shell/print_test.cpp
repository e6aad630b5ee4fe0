// The print command: the toolbar's Print button or the print key through Qt's print dialog into
// a PDF file, whose text is read back with pdftotext; a full radio, and a disk too full for the
// file.
#include "core/chdisplay.h"
#include "core/image.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "shell/shellvalues.h"
#include "start_fixture.h"
#include "support/channel_grid_user.h"
#include "support/filesystem_faults.h"
#include "support/image_bytes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>

using testing_support::answerMessageBox;
using testing_support::answeredMessages;
using testing_support::whenModal;

namespace {

void putBytes(int address, const QByteArray& bytes) {
  for (int i = 0; i < bytes.size(); ++i)
    gbytIicDat.at(static_cast<std::size_t>(address + i)) = static_cast<std::uint8_t>(bytes[i]);
}

// Chooses printing to a PDF file in the print dialog and names the file, as a person would; then
// presses Print (the dialog asks before it overwrites a file) or, with cancel, Cancel.
void printToPdf(const QString& pdf, bool* seen, bool cancel = false) {
  whenModal([pdf, seen, cancel](QWidget* w) {
    auto* dialog = qobject_cast<QPrintDialog*>(w);
    *seen = dialog != nullptr;
    if (!dialog) return;
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!printers || !file || !buttons) {
      dialog->reject();
      return;
    }
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
    file->setText(pdf);
    // queued: a question the dialog asks is answered by the next answer
    QAbstractButton* press = buttons->button(cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok);
    QMetaObject::invokeMethod(press, &QAbstractButton::click, Qt::QueuedConnection);
  });
}

// The text of a PDF file page by page, its lines laid out as on the page, blanks within a line
// run together (and ligatures such as "ﬀ" as their letters).
QList<QStringList> pdfPages(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  QList<QStringList> pages;
  const QString text = QString::fromUtf8(p.readAllStandardOutput())
                           .normalized(QString::NormalizationForm_KC);
  for (const QString& page : text.split(u'\f', Qt::SkipEmptyParts)) {
    QStringList lines;
    for (const QString& line : page.split(u'\n'))
      if (!line.trimmed().isEmpty()) lines.append(line.simplified());
    if (!lines.isEmpty()) pages.append(lines);
  }
  return pages;
}

QStringList pdfLines(const QString& pdf) {
  QStringList lines;
  for (const QStringList& page : pdfPages(pdf)) lines += page;
  return lines;
}

// A line of what pdfinfo tells of the file ("Title", "Page size"), without its name.
QString pdfInfo(const QString& pdf, const QString& name) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pdf});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
    if (line.startsWith(name + u':')) return line.mid(name.size() + 1).trimmed();
  return {};
}

// The texts of a row of the channel grid as the printout shows them.
QString rowText(int row) {
  const platform::FlexGrid& grid = *frmChMem::get().vsfgGridCh;
  QStringList cells;
  for (int c = 0; c < grid.Cols(); ++c) cells.append(grid.displayText(row, c));
  return cells.join(u' ').simplified();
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

class FullRadioPrint : public StartTest {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    prepare(3);
    start();
    testing_support::useEveryChannel();
    modChMem::SoftDisplay();
  }
};

TEST_F(FullRadioPrint, EveryChannelIsPrintedOverAnEarlierFileWithTheHeadingsOnEachPage) {
  const QString pdf = folder.path("channels.pdf");
  ASSERT_TRUE(testing_support::writeFile(pdf, "%PDF-1.4\n% an earlier print\n"));
  bool dialogSeen = false;
  printToPdf(pdf, &dialogSeen);
  answerMessageBox(QMessageBox::Yes);  // the dialog's question: overwrite the earlier file
  mdifrmMain::get().tlbButtons[12]->trigger();
  EXPECT_TRUE(dialogSeen);
  EXPECT_EQ(answeredMessages().size(), 1) << "no failure told";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed";

  EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), softFace(382));
  const QStringList size = pdfInfo(pdf, QStringLiteral("Page size")).split(u' ');
  ASSERT_GE(size.size(), 3);
  EXPECT_GT(size[0].toDouble(), size[2].toDouble()) << "landscape";
  const QList<QStringList> pages = pdfPages(pdf);
  ASSERT_GT(pages.size(), 1);
  const QString heading = frmChMem::get().vsfgGridCh->TextMatrix(0, 0) + u' ';
  QStringList lines;
  for (const QStringList& page : pages) {
    lines += page;
    // each page's table starts with the heading row
    EXPECT_TRUE(std::any_of(page.begin(), page.begin() + std::min<qsizetype>(5, page.size()),
                            [&](const QString& line) { return line.startsWith(heading); }))
        << qPrintable(page.join(u'\n'));
  }
  // Every channel's row, once (a long text may wrap inside its cell, so a row is known by its
  // first cells: number, frequencies and tones).
  for (int row = 1; row <= kChannelCount; ++row) {
    const QString start = rowText(row).section(u' ', 0, 4) + u' ';
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const QString& line) { return line.startsWith(start); }), 1)
        << qPrintable(start);
  }
}

// A print into a PDF file on a full disk: told in a message box with the file and why, on the
// notice list too, and the earlier file of that name stays as it was.
class PrintOntoAFullDisk : public StartTest,
                           public ::testing::WithParamInterface<testing_support::FullDiskWay> {};

TEST_P(PrintOntoAFullDisk, IsToldAndKeepsTheEarlierFile) {
  testing_support::FullDisk disk(GetParam(), folder.path());
  if (!disk.ready()) GTEST_SKIP() << "mounting a small file system is not allowed here";
  prepare(3);
  start();
  testing_support::useEveryChannel();  // a PDF far larger than the room left
  modChMem::SoftDisplay();
  const QString pdf = disk.path("channels.pdf");
  const QByteArray earlier = "%PDF-1.4\n% an earlier print\n";
  ASSERT_TRUE(testing_support::writeFile(pdf, earlier));

  bool dialogSeen = false;
  printToPdf(pdf, &dialogSeen);
  answerMessageBox(QMessageBox::Yes);  // overwrite the earlier file
  QString told;
  bool busyAtTheBox = true;
  whenModal([&](QWidget* w) {
    busyAtTheBox = QApplication::overrideCursor() != nullptr;
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box) told = box->text();
    static_cast<QDialog*>(w)->accept();
  });
  disk.fill();
  mdifrmMain::get().tlbButtons[12]->trigger();
  disk.release();

  EXPECT_TRUE(dialogSeen);
  const QString reason =
      QString::fromLocal8Bit(std::strerror(GetParam() == testing_support::FullDiskWay::SmallDisk ? ENOSPC : EFBIG));
  EXPECT_EQ(told, "The channel list could not be printed:\n" + pdf + "\nThe system reports: " + reason);
  EXPECT_FALSE(busyAtTheBox) << "the busy cursor showed over the message";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(modShowErr::Notices().contains("mdifrmMain->mnuPrintFile_Click"));
  EXPECT_EQ(testing_support::readFile(pdf), earlier);
  EXPECT_EQ(QDir(QFileInfo(pdf).path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden),
            QStringList{"channels.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Full, PrintOntoAFullDisk,
                         ::testing::Values(testing_support::FullDiskWay::SmallDisk,
                                           testing_support::FullDiskWay::GrowthLimit),
                         [](const auto& info) { return testing_support::nameOf(info.param); });

// Ctrl+P runs the print command from wherever the keyboard is in the main window.
class PrintKey : public StartTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrintKey, OpensThePrintDialogFromTheGridAndFromAnOptionPage) {
  prepare(3);
  mdifrmMain& main = start();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  frmChMem& channels = frmChMem::get();
  const int page = GetParam();  // 0: the channel grid's page
  channels.sstabSetMode->setCurrentIndex(page);
  QWidget* focus = page == 0 ? static_cast<QWidget*>(channels.vsfgGridCh)
                             : channels.fraSysSet[static_cast<std::size_t>(page)]->findChild<QComboBox*>();
  ASSERT_NE(focus, nullptr);
  focus->setFocus();
  testing_support::settle();
  ASSERT_EQ(QApplication::focusWidget(), focus);
  bool printDialog = false;
  whenModal([&printDialog](QWidget* w) {
    printDialog = qobject_cast<QPrintDialog*>(w) != nullptr;
    static_cast<QDialog*>(w)->reject();
  });
  testing_support::pressKey(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(printDialog);
}

INSTANTIATE_TEST_SUITE_P(Page, PrintKey, ::testing::Values(0, 1));

class PrintDialog : public StartTest {};

TEST_F(PrintDialog, CancelledPrintsNothing) {
  prepare(3);
  start();
  // the file chosen in the dialog before it was cancelled
  const QString pdf = folder.path("cancelled.pdf");
  bool printDialog = false;
  printToPdf(pdf, &printDialog, true);
  // what the hidden menu item runs; the item itself cannot be chosen
  mdifrmMain::get().mnuPrintFile_Click();
  EXPECT_TRUE(printDialog);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(testing_support::answeredMessages().isEmpty());
}

}  // namespace
