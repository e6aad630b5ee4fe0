// The print command: the channel list on paper or in a PDF file, through Qt's print dialog.
// The page shows the channel window's caption, the current data file and the date on top, then
// one table of the used channels with the columns the channel grid shows, their headings and
// cell texts as the grid shows them (so in the UI language). A PDF file is written whole or not
// at all, and a print that failed is told.
#include "core/chlayout.h"
#include "core/chtable.h"
#include "core/filetext.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "platform/files.h"
#include "platform/widgets/fonts.h"
#include "shell/mdifrmMain.h"
#include "shell/modQtTexts.h"
#include "shell/modShellText.h"
#include "shell/shellvalues.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

// The channel grid's shown columns (the fixed channel-number column first) with their
// headings, and the texts of the used channels' rows.
struct ChannelList {
  QStringList headings;
  QList<QStringList> rows;
};

ChannelList channelList() {
  const platform::FlexGrid& grid = *frmChMem::get().vsfgGridCh;
  QList<int> columns{0};
  // a column the layout gives no width is not shown
  for (int c = 1; c < grid.Cols(); ++c)
    if (gintChColWidth.at(static_cast<std::size_t>(c)) > 0) columns.append(c);
  ChannelList list;
  for (int c : columns) list.headings.append(grid.TextMatrix(0, c));
  for (int r = 1; r < grid.Rows() && r <= kChannelCount; ++r) {
    if (glngChTbl.at(static_cast<std::size_t>(r))[1] == -1) continue;  // no RX: not used
    QStringList row;
    for (int c : columns) row.append(grid.displayText(r, c));
    list.rows.append(row);
  }
  return list;
}

// The page's text: caption, file, date, then the table, whose heading row repeats on each page.
// Lengths are in the layout's own units, which it scales to the device the text is measured
// for (the printer).
void buildDocument(QTextDocument& doc, const ChannelList& list, QPaintDevice* device) {
  const QFont font = platform::designFont(gstrFaceFont, 8);
  doc.setDefaultFont(font);
  QTextCursor cursor(&doc);
  // One edit: the layout runs once at its end, not again for every cell put into the table
  // (which made the work grow with the square of the rows).
  cursor.beginEditBlock();
  QTextCharFormat title;
  title.setFontPointSize(12);
  title.setFontWeight(QFont::Bold);
  cursor.insertText(softFace(382), title);
  const QTextCharFormat plain;
  cursor.insertBlock();
  cursor.insertText(softFace(85) + gstrDatFile, plain);
  cursor.insertBlock();
  const QLocale locale = modQtTexts::UiLocale(gintLanguage);
  const QDateTime now = QDateTime::currentDateTime();
  cursor.insertText(locale.toString(now.date(), QLocale::LongFormat) + u' ' +
                        locale.toString(now.time(), QLocale::ShortFormat),
                    plain);
  cursor.insertBlock();

  // Each column gets a share of the page's width after the widest of its texts (of the
  // heading, its widest word), so that a page wide enough for them breaks none of them.
  QFont bold = font;
  bold.setBold(true);
  const QFontMetricsF plainMetrics(font, device), boldMetrics(bold, device);
  const int columns = static_cast<int>(list.headings.size());
  QList<qreal> natural(columns, 1.0);
  for (int c = 0; c < columns; ++c) {
    for (const QString& word : list.headings[c].split(u' ', Qt::SkipEmptyParts))
      natural[c] = std::max(natural[c], boldMetrics.horizontalAdvance(word));
    for (const QStringList& row : list.rows)
      natural[c] = std::max(natural[c], plainMetrics.horizontalAdvance(row.value(c)));
  }
  // room for the cell's padding and borders, which the shares below include
  for (qreal& w : natural) w += plainMetrics.horizontalAdvance(QStringLiteral("00"));
  qreal total = 0;
  for (qreal w : natural) total += w;
  QList<QTextLength> widths;
  for (qreal w : natural) widths.append(QTextLength(QTextLength::PercentageLength, 100 * w / total));

  QTextTableFormat format;
  format.setHeaderRowCount(1);
  format.setBorder(0.5);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderBrush(Qt::black);
  format.setCellSpacing(0);
  format.setCellPadding(2);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setColumnWidthConstraints(widths);
  QTextTable* table = cursor.insertTable(static_cast<int>(list.rows.size()) + 1, columns, format);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignCenter);
  QTextCharFormat heading;
  heading.setFontWeight(QFont::Bold);
  const auto put = [&](int row, int col, const QString& text, const QTextCharFormat& chars) {
    QTextCursor cell = table->cellAt(row, col).firstCursorPosition();
    cell.setBlockFormat(centred);
    cell.insertText(text, chars);
  };
  for (int c = 0; c < columns; ++c) put(0, c, list.headings[c], heading);
  for (int r = 0; r < list.rows.size(); ++r)
    for (int c = 0; c < columns; ++c) put(r + 1, c, list.rows[r].value(c), plain);
  cursor.endEditBlock();
}

// Where a print goes: the PDF file chosen in the dialog, else the printer.
QString printTarget(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

// Lays the channel list out on the device's own page at its resolution, within the page's
// margins, and prints it there.
void printOnto(QPagedPaintDevice& device) {
  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&device);
  doc.setPageSize(QSizeF(device.width(), device.height()));
  doc.setDocumentMargin(0);
  buildDocument(doc, channelList(), &device);
  doc.print(&device);
}

}  // namespace

void mdifrmMain::mnuPrintFile_Click() {
  QString target;  // where the print goes, once the dialog was accepted
  QString failure;
  const bool done = modShowErr::Trap(QStringLiteral("mdifrmMain->mnuPrintFile_Click"), [&] {
    // a tone still being typed is printed as it will be saved
    frmChMem::get().cboGridChCtdcs_LostFocus();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printer.setDocName(softFace(382));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    target = printTarget(printer);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto idle = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    PrintChannelList(printer);
  }, failure);
  // a failed print is told with its file or printer and why (the notice list has it too)
  if (!done && !target.isEmpty())
    msgBox(modShellText::PrintFailed(target, failure), QMessageBox::Ok, QMessageBox::Critical);
}

void mdifrmMain::PrintChannelList(QPrinter& printer) {
  const QString file = printer.outputFileName();
  if (file.isEmpty()) {
    printOnto(printer);
    if (printer.printerState() == QPrinter::Error)
      throw platform::RuntimeError(modShellText::PrinterFailed());
    return;
  }
  // Qt's PDF output does not tell a failed write (a full disk leaves a cut file in place of
  // an earlier one), so the PDF is made in memory with the printer's settings and then saved
  // whole or not at all.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setPageRanges(printer.pageRanges());
    printOnto(writer);
  }
  platform::files::Refusal failure;
  if (!platform::files::saveWhole(file, pdf.data(), &failure))
    throw platform::RuntimeError(modFileText::Reason(failure));
}
