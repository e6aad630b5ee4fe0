// The file commands on real files: New, Open, Save and Save As through their questions and
// dialogs, as a person uses them.
#include "core/chdisplay.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "shell/modShellText.h"
#include "shell/modSoftFace.h"
#include "shell/shellvalues.h"
#include "start_fixture.h"
#include "support/channel_grid_user.h"
#include "support/filesystem_faults.h"
#include "support/refused_files.h"
#include "support/image_bytes.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

using testing_support::answerFileDialog;
using testing_support::answerMessageBox;
using testing_support::answeredMessages;
using testing_support::cancelDialog;
using testing_support::dataRegions;

namespace {

// Copies count bytes of the image starting at address. The result is a copy, so it does not follow
// later changes to the image.
QByteArray bytesAt(int address, int count) {
  return QByteArray(reinterpret_cast<const char*>(gbytIicDat.data()) + address, count);
}

// Uses at(), which throws rather than writing past the end of the image.
void putBytes(int address, const QByteArray& bytes) {
  for (int i = 0; i < bytes.size(); ++i)
    gbytIicDat.at(static_cast<std::size_t>(address + i)) = static_cast<std::uint8_t>(bytes[i]);
}

// Each test runs in the started program with language 3 and begins on the untitled file
// Data/Untitled.Kmr4, as the tests check.
class FileCommands : public StartTest {
 protected:
  void SetUp() override {
    prepare(3);
    start();
  }
  // Channel 1 on 446.00625 MHz, decoded into the channel page as a read would leave it.
  void putChannelOne() {
    putBytes(0xC800, QByteArray::fromHex("2506604425066044"));
    modChMem::SoftDisplay();
  }
  mdifrmMain& w = mdifrmMain::get();
};

TEST_F(FileCommands, SaveWritesAFileThatOpensToTheSameImage) {
  putChannelOne();
  answerMessageBox(QMessageBox::Yes);                   // save now?
  // The dialog returns a name without an extension, and Save adds ".Kmr4", as the saved path
  // checked below shows.
  answerFileDialog(folder.path("Data/first radio"));  // typed without extension
  w.mnuFileSave->trigger();
  const QString saved = folder.path("Data/first radio.Kmr4");
  // Save on the untitled file asks first. Yes leads on to the file dialog.
  EXPECT_EQ(answeredMessages(), QStringList{"TempData has changed,Do you want to save it now?"});
  ASSERT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(QFileInfo(saved).size(), modAdjMode::kDatFileSize);
  EXPECT_EQ(gstrDatFile, saved);
  EXPECT_EQ(w.PanelText(3), "File Name:" + saved);
  // Snapshot of the saved data, compared again after New and after Open.
  const QByteArray written = dataRegions();
  EXPECT_EQ(bytesAt(0xC800, 8).toHex(), "2506604425066044");

  // New brings the template back; Open gives the saved data again
  answerMessageBox(QMessageBox::Yes);
  // ASSERT_NE shows that New really replaced the data. That makes the equality after Open a proof
  // that the file was read back.
  w.mnuFileNew->trigger();
  ASSERT_NE(dataRegions(), written);
  EXPECT_EQ(gstrDatFile, folder.path("Data/Untitled.Kmr4"));
  answerFileDialog(saved);
  w.mnuFileOpen->trigger();
  EXPECT_EQ(dataRegions(), written);
  EXPECT_EQ(gstrDatFile, saved);
  EXPECT_EQ(w.PanelText(3), "File Name:" + saved);
  // The grid shows channel 1's frequency again, so Open also redraws the channel page.
  EXPECT_EQ(frmChMem::get().vsfgGridCh->TextMatrix(1, 1), "446.00625");
}

TEST_F(FileCommands, SaveCommandsTakeTheToneBeingTyped) {
  putChannelOne();
  ASSERT_EQ(bytesAt(0xC808, 4).toHex(), "ffffffff");
  frmChMem& channels = frmChMem::get();
  // Each command runs while a tone of channel 1 is still being typed; the file on disk holds
  // the tone (an RX tone is taken for TX too).
  const struct { QAction* command; bool asks; int col; const char* typed; const char* tones; } cases[] = {
      {w.mnuFileSaveAs, false, 3, "D754I", "eca9eca9"},
      {w.tlbButtons[5], true, 4, "100", "eca9e803"},  // the toolbar's Save
      {w.mnuFileSave, true, 3, "67", "9e029e02"},
  };
  // Numbers the files "tone 1" to "tone 3", so each case reads back its own file.
  int n = 0;
  for (const auto& c : cases) {
    // typeTone leaves the tone editor open, and the command has to take the text from it. The
    // hidden combo afterwards shows that the editor was closed.
    testing_support::typeTone(channels, 1, c.col, c.typed);
    const QString file = folder.path(QStringLiteral("Data/tone %1.Kmr4").arg(++n));
    // Only the commands marked asks put the save question before the dialog; Save As goes straight
    // to the dialog.
    if (c.asks) answerMessageBox(QMessageBox::Yes);
    answerFileDialog(file);
    c.command->trigger();
    EXPECT_FALSE(channels.cboGridChCtdcs->isVisible());
    // Clearing the image first means the tone bytes compared come from the file and not from
    // memory.
    gbytIicDat.fill(0);
    modAdjMode::ReadDatFile(file);
    EXPECT_EQ(bytesAt(0xC808, 4).toHex(), c.tones) << c.typed;
    // Redraws the grid from the file just read, so the next case types into a grid that matches
    // the image.
    modChMem::SoftDisplay();
  }
}

TEST_F(FileCommands, NewKeepsTheBandLimitsAndTheModelIndex) {
  const QByteArray templateData = dataRegions();
  // Seventeen bytes at 0xE700. The test expects the last nine, from 0xE708, to survive New.
  const QByteArray kept = QByteArray::fromHex("0000503600004017000000410000004803");
  putBytes(0xE700, kept);
  putBytes(0xC800, QByteArray::fromHex("2506604425066044"));
  putBytes(0xEC20, QByteArray::fromHex("0102"));

  // Answering No leaves the bytes at 0xEC20 as they were.
  answerMessageBox(QMessageBox::No);
  w.NewFile();
  EXPECT_EQ(bytesAt(0xEC20, 2).toHex(), "0102") << "No changes nothing";

  answerMessageBox(QMessageBox::Yes);
  w.NewFile();
  EXPECT_EQ(answeredMessages().last(), "All data will be cleared,continue?");
  EXPECT_EQ(bytesAt(0xE708, 9), kept.mid(8)) << "band 1 and the model index stay";
  QByteArray expected = templateData;
  // dataRegions starts at 0xC800. The nine kept bytes go in at offset 0xE700 - 0xC800 + 8, which
  // is 7936 + 8 = 7944.
  expected.replace(0xE700 - 0xC800 + 8, 9, kept.mid(8));
  // band 0 is the fixed dummy band the redraw writes; everything else is the template's
  EXPECT_EQ(dataRegions().mid(0xE708 - 0xC800), expected.mid(0xE708 - 0xC800));
  // The two comparisons skip the eight bytes from 0xE700, which the redraw fills itself.
  EXPECT_EQ(dataRegions().left(0xE700 - 0xC800), templateData.left(0xE700 - 0xC800));
}

TEST_F(FileCommands, NewWithoutATemplateSaysSoAndKeepsTheCurrentFile) {
  putChannelOne();
  // SaveDatFile with a path saves without a dialog and makes that path the current file.
  ASSERT_TRUE(w.SaveDatFile(folder.path("Data/kept.Kmr4")));
  const QByteArray before = dataRegions();
  ASSERT_TRUE(QFile::remove(folder.path("dhcpqec.def")));
  // Yes answers New's question, and Ok answers the message that the removed template could not be
  // read. The image and the current file stay.
  answerMessageBox(QMessageBox::Yes);
  answerMessageBox(QMessageBox::Ok);
  w.NewFile();
  ASSERT_EQ(answeredMessages().size(), 2);
  EXPECT_EQ(answeredMessages()[1], modShellText::TemplateNotRead(folder.path("dhcpqec.def")));
  EXPECT_EQ(gstrDatFile, folder.path("Data/kept.Kmr4"));
  EXPECT_EQ(w.PanelText(3), "File Name:" + folder.path("Data/kept.Kmr4"));
  EXPECT_EQ(dataRegions(), before);
}

// Picking preset index 5 shows one question, softFace(74), answered by the queued Yes. The
// template is then loaded and the file becomes Untitled again, even though kept.Kmr4 was current.
TEST_F(FileCommands, ABandPresetLoadsTheTemplateIntoTheUntitledFile) {
  putChannelOne();
  ASSERT_TRUE(w.SaveDatFile(folder.path("Data/kept.Kmr4")));
  answerMessageBox(QMessageBox::Yes);  // New's question
  frmChMem::get().cboFrequency->setCurrentIndex(5);
  EXPECT_EQ(answeredMessages(), QStringList{softFace(74)});
  EXPECT_EQ(bytesAt(0xC800, 4).toHex(), "ffffffff") << "the template's channels";
  EXPECT_EQ(gstrDatFile, folder.path("Data/Untitled.Kmr4"));
  EXPECT_EQ(w.PanelText(3), "File Name:" + folder.path("Data/Untitled.Kmr4"));
}

TEST_F(FileCommands, OpenRefusesAShortFileAndKeepsTheImage) {
  const QByteArray before = dataRegions();
  const QString path = folder.path("Data/short.Kmr4");
  // 12,799 bytes, one fewer than the 12,800 a longer file loads, is refused as the wrong type.
  ASSERT_TRUE(testing_support::writeFile(path, QByteArray(12799, '\x11')));
  answerFileDialog(path);
  answerMessageBox(QMessageBox::Ok);
  // An empty path makes OpenFile show the dialog. False means nothing was opened.
  EXPECT_FALSE(w.OpenFile(QString()));
  EXPECT_EQ(answeredMessages(), QStringList{"Wrong file type!"});
  EXPECT_EQ(dataRegions(), before);
  EXPECT_EQ(gstrDatFile, folder.path("Data/Untitled.Kmr4"));
}

TEST_F(FileCommands, OpenWithAPathSkipsTheDialog) {
  EXPECT_TRUE(w.OpenFile(folder.path("DefRadioSet.def")));
  EXPECT_EQ(gstrDatFile, folder.path("DefRadioSet.def"));
  EXPECT_TRUE(answeredMessages().isEmpty());
}

TEST_F(FileCommands, CancelledCommandsChangeNothing) {
  putBytes(0xEC20, QByteArray::fromHex("0102"));
  const QByteArray before = dataRegions();
  // Three ways out: cancelling Open's dialog, answering No to Save's question, and cancelling Save
  // As's dialog. None of them writes a file into Data.
  cancelDialog();
  w.OpenFile(QString());
  answerMessageBox(QMessageBox::No);
  w.SaveFile();
  cancelDialog();
  w.SaveAsFile();
  EXPECT_EQ(dataRegions(), before);
  EXPECT_EQ(gstrDatFile, folder.path("Data/Untitled.Kmr4"));
  EXPECT_EQ(w.PanelText(3), "File Name:" + folder.path("Data/Untitled.Kmr4"));
  EXPECT_TRUE(QDir(folder.path("Data")).entryList(QDir::Files).isEmpty());
}

TEST_F(FileCommands, SaveAsAsksBeforeReplacingAFile) {
  const QString existing = folder.path("Data/other.Kmr4");
  ASSERT_TRUE(testing_support::writeFile(existing, "someone else's file"));
  // Queue order matters: the dialog picks the existing file and No refuses to replace it. The
  // dialog then shows again and the queued cancel closes it, so the file is untouched.
  answerFileDialog(existing);
  answerMessageBox(QMessageBox::No);  // do not replace: the dialog stays
  cancelDialog();
  w.SaveAsFile();
  EXPECT_EQ(testing_support::readFile(existing), "someone else's file");
  EXPECT_EQ(gstrDatFile, folder.path("Data/Untitled.Kmr4"));

  answerFileDialog(existing);
  // The second time, Yes replaces the other file with a full data file, which becomes the current
  // file.
  answerMessageBox(QMessageBox::Yes);
  w.SaveAsFile();
  EXPECT_EQ(QFileInfo(existing).size(), modAdjMode::kDatFileSize);
  EXPECT_EQ(gstrDatFile, existing);
}

TEST_F(FileCommands, FailedSaveIsShownAndKeepsThePreviousFile) {
  ASSERT_TRUE(w.SaveDatFile(folder.path("Data/good.Kmr4")));
  answerMessageBox(QMessageBox::Ok);
  // The folder does not exist, so the save fails and shows its message. The current file and the
  // panel keep good.Kmr4.
  EXPECT_FALSE(w.SaveDatFile(folder.path("missing folder/bad.Kmr4")));
  EXPECT_EQ(answeredMessages(), QStringList{"Save file failed!"});
  EXPECT_EQ(gstrDatFile, folder.path("Data/good.Kmr4"));
  EXPECT_EQ(w.PanelText(3), "File Name:" + folder.path("Data/good.Kmr4"));
  EXPECT_FALSE(QFileInfo::exists(folder.path("missing folder/bad.Kmr4")));
}

TEST_F(FileCommands, SaveOntoAFullDiskSaysSoAndKeepsTheFileThere) {
  testing_support::FullDisk disk(testing_support::FullDiskWay::SmallDisk, QString());
  // The test needs a small mounted file system and is skipped where that is not allowed.
  if (!disk.ready()) GTEST_SKIP() << "mounting a small file system is not allowed here";
  const QString path = disk.path(QStringLiteral("radio.Kmr4"));
  // The first save fits. The Save As after putChannelOne fails for lack of space.
  ASSERT_TRUE(w.SaveDatFile(path));
  const QByteArray old = testing_support::readFile(path);
  putChannelOne();
  answerFileDialog(path);
  answerMessageBox(QMessageBox::Yes);  // replace it
  answerMessageBox(QMessageBox::Ok);
  w.mnuFileSaveAs->trigger();
  EXPECT_EQ(answeredMessages().last(), "Save file failed!");
  EXPECT_EQ(testing_support::readFile(path), old);
  // The old contents stay, and no other file, hidden or not, is left beside the one saved.
  EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"radio.Kmr4"});
}

TEST_F(FileCommands, OpenRefusesWhatIsNoRegularFileAtOnce) {
  const QByteArray before = dataRegions();
  const QString path = folder.path("Data/pipe.Kmr4");
  // Opening a FIFO for reading blocks until a writer opens it. The 2.5 s bound catches an Open
  // that tried to read it.
  testing_support::Fifo fifo(path);
  ASSERT_TRUE(fifo.made());
  QElapsedTimer clock;
  clock.start();
  answerFileDialog(path);
  answerMessageBox(QMessageBox::Ok);
  EXPECT_FALSE(w.OpenFile(QString()));
  EXPECT_LT(clock.elapsed(), 2500) << "the open waited for a writer";
  EXPECT_EQ(answeredMessages(),
            QStringList{"The file could not be opened:\n" + path +
                        "\nIt is not a regular file but a folder, a pipe or a device."});
  EXPECT_EQ(dataRegions(), before);
  EXPECT_EQ(gstrDatFile, folder.path("Data/Untitled.Kmr4"));
}

// A file that cannot be opened is named with the reason, in the UI language; the image and the
// current file stay. (A data file has no size bound: a longer one loads its first 12,800 bytes.)
TEST_F(FileCommands, OpenSaysWhichFileWasRefusedAndWhy) {
  const QString path = folder.path("Data/refused.Kmr4");
  const QByteArray file = testing_support::readFile(folder.path("DefRadioSet.def"));
  const QByteArray before = dataRegions();
  // Indexed by language - 1, so languages 1, 2 and 3 pick these headings in order.
  const char* headings[] = {"无法打开文件：\n", "無法開啟檔案：\n", "The file could not be opened:\n"};
  testing_support::forEachRefusal({testing_support::FileRefusal::TooLarge}, [&](testing_support::FileRefusal kind,
                                                                                int language) {
    // The language is set and the texts reloaded before each open, so the message comes in that
    // language.
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    testing_support::RefusedFile refused(kind, path, file);
    ASSERT_TRUE(refused.made());
    // Clears earlier iterations' messages so the comparison sees only this open's message.
    testing_support::clearAnswers();
    answerMessageBox(QMessageBox::Ok);
    refused.read([&] { EXPECT_FALSE(w.OpenFile(path)); });
    EXPECT_EQ(answeredMessages(), QStringList{QString::fromUtf8(headings[language - 1]) + path + u'\n' +
                                              testing_support::reasonText(kind, language)});
    EXPECT_EQ(dataRegions(), before);
    EXPECT_EQ(gstrDatFile, folder.path("Data/Untitled.Kmr4"));
  });
}

// Open reads the file through the one opening that may refuse it: it is opened once.
TEST_F(FileCommands, OpenOpensTheFileOnce) {
  const QString path = folder.path("DefRadioSet.def");
  // A non-blocking inotify watch for IN_OPEN events on the file. read returns -1 once the queue is
  // empty, which ends the loop.
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_OPEN), 0);
  EXPECT_TRUE(w.OpenFile(path));
  int opens = 0;
  // Aligned so the buffer can be read as inotify_event. Each event takes sizeof(inotify_event)
  // plus its len bytes, so the inner loop steps from one event to the next and counts them.
  alignas(inotify_event) char events[4096];
  for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
    for (ssize_t at = 0; at < n; at += static_cast<ssize_t>(sizeof(inotify_event)) +
                                       reinterpret_cast<const inotify_event*>(events + at)->len)
      ++opens;
  ::close(watch);
  EXPECT_EQ(opens, 1);
}

TEST_F(FileCommands, DialogsShowDataFilesInAnyLetterCase) {
  // Three names differ only in the case of ".Kmr4", and d.txt must not appear.
  for (const char* name : {"a.Kmr4", "b.kmr4", "c.KMR4", "d.txt"})
    ASSERT_TRUE(testing_support::writeFile(folder.path("Data/") + name, "x"));
  QStringList shown;
  testing_support::whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), folder.path("Data"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{"DataKmr4 File(*.Kmr4)"});
    auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    // The dialog's list fills after it shows, so the test waits up to 3000 ms for three rows. A
    // further 100 ms lets a late fourth row show up as well.
    testing_support::waitUntil([&] { return view->model()->rowCount(view->rootIndex()) >= 3; }, 3000);
    testing_support::wait(100);
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
      shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
    // Rejecting ends OpenFile as a cancelled open.
    dialog->reject();
  });
  w.OpenFile(QString());
  shown.sort();
  EXPECT_EQ(shown, QStringList({"a.Kmr4", "b.kmr4", "c.KMR4"}));
}

}  // namespace

namespace {

TEST_F(StartTest, NamesOfTheTemplateReachAFileSavedRightAfterStartUp) {
  prepare(3);
  // a template whose channel 1 is used and named "ABC" (display-set codes 10, 11, 12)
  modAdjMode::ReadDatFile(folder.path("dhcpqec.def"));
  putBytes(0xC800, QByteArray::fromHex("2506604425066044"));
  putBytes(0xD800, QByteArray::fromHex("0a0b0c2424"));
  modAdjMode::WriteDatFile(folder.path("dhcpqec.def"));
  // Filling the image with 0xFF means the grid can only show "ABC" if start-up read the changed
  // template.
  gbytIicDat.fill(0xFF);

  mdifrmMain& w = start();
  EXPECT_EQ(frmChMem::get().vsfgGridCh->TextMatrix(1, 11).trimmed(), "ABC");
  ASSERT_TRUE(w.SaveDatFile(folder.path("Data/saved.Kmr4")));
  // Clearing the image before the read means the name compared comes from the saved file.
  gbytIicDat.fill(0);
  modAdjMode::ReadDatFile(folder.path("Data/saved.Kmr4"));
  EXPECT_EQ(bytesAt(0xD800, 5).toHex(), "0a0b0c2424") << "the name shown is the name saved";
}

}  // namespace
