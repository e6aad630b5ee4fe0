// The band presets and the custom band dialog: the band stored in the image, the template that
// a new band loads after New's question, and the current file; No, or a dialog left without a
// valid band, changes nothing.
#include "chmem_window.h"

#include "core/bands.h"
#include "core/chdisplay.h"
#include "core/modMain.h"
#include "editor/frmCustomFre.h"
#include "support/dialogs.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class BandPresetTest : public ChannelWindowTest {
 protected:
  void SetUp() override {
    ChannelWindowTest::SetUp();
    gstrUntitledFile = folder.path(QStringLiteral("Data/Untitled.Kmr4"));
    w = &startUp();
  }
  void TearDown() override {
    gstrDatFile.clear();
    gstrUntitledFile.clear();
    ChannelWindowTest::TearDown();
  }
  // The sample channels of a file that was opened, with band 1 = low .. high MHz.
  void openedFile(int lowMHz, int highMHz) {
    sampleChannels();
    putBcd(0xE708, lowMHz * 100000);
    putBcd(0xE70C, highMHz * 100000);
    modChMem::SoftDisplay();
    gstrDatFile = folder.path(QStringLiteral("radio.Kmr4"));
  }
  frmChMem* w = nullptr;
};

// Band 0 as every refresh writes it: 4.6 .. 4.7 MHz.
const std::vector<int> kBand0 = {0x00, 0x00, 0x46, 0x00, 0x00, 0x00, 0x47, 0x00};

TEST_F(BandPresetTest, EachPresetStoresItsBandAndLoadsTheTemplate) {
  const struct {
    const char* text;
    const char* low;
    const char* high;
    std::vector<int> bytes;  // image 0xE708..0xE70F
  } presets[] = {
      {"134 - 174 MHz", "134.00000", "174.00000", {0, 0, 0x40, 0x13, 0, 0, 0x40, 0x17}},
      {"136 - 174 MHz", "136.00000", "174.00000", {0, 0, 0x60, 0x13, 0, 0, 0x40, 0x17}},
      {"136 - 150 MHz", "136.00000", "150.00000", {0, 0, 0x60, 0x13, 0, 0, 0x00, 0x15}},
      {"150 - 174 MHz", "150.00000", "174.00000", {0, 0, 0x00, 0x15, 0, 0, 0x40, 0x17}},
      {"200 - 260 MHz", "200.00000", "260.00000", {0, 0, 0x00, 0x20, 0, 0, 0x00, 0x26}},
      {"245 - 246 MHz", "245.00000", "246.00000", {0, 0, 0x50, 0x24, 0, 0, 0x60, 0x24}},
      {"320 - 400 MHz", "320.00000", "400.00000", {0, 0, 0x00, 0x32, 0, 0, 0x00, 0x40}},
      {"400 - 470 MHz", "400.00000", "470.00000", {0, 0, 0x00, 0x40, 0, 0, 0x00, 0x47}},
      {"400 - 480 MHz", "400.00000", "480.00000", {0, 0, 0x00, 0x40, 0, 0, 0x00, 0x48}},
      {"400 - 440 MHz", "400.00000", "440.00000", {0, 0, 0x00, 0x40, 0, 0, 0x00, 0x44}},
      {"440 - 480 MHz", "440.00000", "480.00000", {0, 0, 0x00, 0x44, 0, 0, 0x00, 0x48}},
      {"470 - 520 MHz", "470.00000", "520.00000", {0, 0, 0x00, 0x47, 0, 0, 0x00, 0x52}},
      {"400 - 520 MHz", "400.00000", "520.00000", {0, 0, 0x00, 0x40, 0, 0, 0x00, 0x52}},
      {"120 - 520 MHz", "120.00000", "520.00000", {0, 0, 0x00, 0x12, 0, 0, 0x00, 0x52}},
  };
  QSignalSpy fileChanged(w, &frmChMem::DataFileChanged);
  int index = 0;
  for (const auto& p : presets) {
    openedFile(410, 470);  // no preset's band: "Custom" is shown
    ASSERT_EQ(w->cboFrequency->currentIndex(), kCustomBandPreset);
    testing_support::clearAnswers();
    testing_support::answerMessageBox(QMessageBox::Yes);
    w->cboFrequency->setCurrentIndex(index);
    EXPECT_EQ(testing_support::answeredMessages(), QStringList{softFace(74)}) << p.text;
    EXPECT_EQ(w->cboFrequency->currentIndex(), index);
    EXPECT_EQ(w->cboFrequency->currentText(), QLatin1String(p.text));
    EXPECT_EQ(w->windowTitle(), QLatin1String(p.text));
    EXPECT_EQ(w->txtFreBand[2]->text(), QLatin1String(p.low)) << p.text;
    EXPECT_EQ(w->txtFreBand[3]->text(), QLatin1String(p.high)) << p.text;
    EXPECT_EQ(imageBytes(0xE700, 8), kBand0) << p.text;
    EXPECT_EQ(imageBytes(0xE708, 8), p.bytes) << p.text;
    EXPECT_EQ(glngFreMax1, modChMem::BcdValue(0xE70C).value_or(0) - 250) << p.text;
    // the template's channels (its channel 1 is empty), and the untitled file
    EXPECT_EQ(w->vsfgGridCh->TextMatrix(1, 1), QString()) << p.text;
    EXPECT_EQ(gbytIicDat[chRecordAddress(1) + 3], 0xFF) << p.text;
    EXPECT_EQ(gstrDatFile, gstrUntitledFile) << p.text;
    ++index;
  }
  EXPECT_EQ(fileChanged.count(), 14);
}

// What the channel page holds after a band was chosen: the image, the grid's texts and
// colours, the band boxes, the list, the caption, the band limits, the settings file and the
// current file.
struct PageState {
  IicImage image{};
  QStringList cells;
  QStringList boxes;
  int preset = -1;
  QString caption;
  std::vector<std::int32_t> limits;
  QByteArray settings;
  QString datFile;
  // What differs from another state, by name.
  QStringList differences(const PageState& o) const {
    QStringList names;
    if (image != o.image) names << QStringLiteral("image");
    if (cells != o.cells) names << QStringLiteral("grid");
    if (boxes != o.boxes) names << QStringLiteral("band boxes");
    if (preset != o.preset) names << QStringLiteral("list");
    if (caption != o.caption) names << QStringLiteral("caption");
    if (limits != o.limits) names << QStringLiteral("limits");
    if (settings != o.settings) names << QStringLiteral("settings");
    if (datFile != o.datFile) names << QStringLiteral("file");
    return names;
  }
};

PageState pageState(const frmChMem& w) {
  PageState s;
  s.image = gbytIicDat;
  const platform::FlexGrid& g = *w.vsfgGridCh;
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 1; c < g.Cols(); ++c) s.cells << g.TextMatrix(r, c) + u' ' + g.CellForeColor(r, c).name();
  for (const platform::TextBox* box : w.txtFreBand) s.boxes << box->text();
  s.preset = w.cboFrequency->currentIndex();
  s.caption = w.windowTitle();
  s.limits = {glngFreMin0, glngFreMax0, glngBandLow0, glngBandHigh0, glngFreMin1, glngFreMax1, glngBandLow1, glngBandHigh1};
  s.settings = testing_support::readFile(gstrDefFile);
  s.datFile = gstrDatFile;
  return s;
}

// The start-up's band is preset 12 with the template, as choosing preset 12 gives it, without
// a question; a start whose settings hold that band already leaves the settings file alone.
TEST_F(BandPresetTest, TheStartUpsBandIsWhatChoosingPreset12Gives) {
  const PageState started = pageState(*w);
  EXPECT_EQ(started.preset, 12);
  EXPECT_EQ(started.caption, QStringLiteral("400 - 520 MHz"));
  EXPECT_EQ(started.datFile, gstrUntitledFile);

  // another preset, then preset 12 chosen (Yes to New's questions)
  testing_support::clearAnswers();
  testing_support::answerMessageBox(QMessageBox::Yes);
  testing_support::answerMessageBox(QMessageBox::Yes);
  w->cboFrequency->setCurrentIndex(5);
  ASSERT_NE(pageState(*w).differences(started), QStringList());
  w->cboFrequency->setCurrentIndex(12);
  ASSERT_EQ(testing_support::answeredMessages(), (QStringList{softFace(74), softFace(74)}));
  EXPECT_EQ(pageState(*w).differences(started), QStringList());

  // the next start, over a radio's channels in that band: no question, the same page, the
  // settings file not written
  openedFile(400, 520);
  // (a second name for the file as it is: a write puts a new file in its place)
  const QString kept = folder.path(QStringLiteral("settings.kept"));
  ASSERT_EQ(::link(QFile::encodeName(gstrDefFile).constData(), QFile::encodeName(kept).constData()), 0);
  testing_support::clearAnswers();
  QSignalSpy fileChanged(w, &frmChMem::DataFileChanged);
  w->InitChMem();
  EXPECT_TRUE(testing_support::answeredMessages().isEmpty());
  EXPECT_EQ(fileChanged.count(), 1);
  EXPECT_EQ(pageState(*w).differences(started), QStringList());
  struct stat before{}, after{};
  ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &before), 0);
  ASSERT_EQ(::stat(QFile::encodeName(gstrDefFile).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the settings file was written again";
}

enum class Leave { Ok, Cancel, CloseBox };

TEST_F(BandPresetTest, TheCustomDialogStoresAValidBandAndChangesNothingOtherwise) {
  const struct {
    const char* low;
    const char* high;
    Leave leave;
    int preset;           // shown afterwards; -1: the one shown before
    const char* caption;  // nullptr: the one shown before
    const char* lowBox;
    const char* highBox;
    bool refused;  // a message says why
  } cases[] = {
      {"137", "174", Leave::Ok, kCustomBandPreset, "Custom  137 - 174 MHz", "137.00000", "174.00000", false},
      {"136", "174", Leave::Ok, 1, "136 - 174 MHz", "136.00000", "174.00000", false},
      {"120", "520", Leave::Ok, 13, "120 - 520 MHz", "120.00000", "520.00000", false},
      {"520", "120", Leave::Ok, -1, nullptr, nullptr, nullptr, true},  // reversed
      {"100", "200", Leave::Ok, -1, nullptr, nullptr, nullptr, true},  // below 120
      {"400", "521", Leave::Ok, -1, nullptr, nullptr, nullptr, true},  // above 520
      {"1e3", "400", Leave::Ok, -1, nullptr, nullptr, nullptr, true},  // no number
      {"", "400", Leave::Ok, -1, nullptr, nullptr, nullptr, true},
      {"137", "174", Leave::Cancel, -1, nullptr, nullptr, nullptr, false},
      {"137", "174", Leave::CloseBox, -1, nullptr, nullptr, nullptr, false},
  };
  QSignalSpy fileChanged(w, &frmChMem::DataFileChanged);
  for (const auto& c : cases) {
    const QString what = QStringLiteral("%1 %2 %3").arg(QLatin1String(c.low), QLatin1String(c.high)).arg(int(c.leave));
    openedFile(400, 470);
    // a channel edited since the file was opened
    ASSERT_TRUE(w->vsfgGridCh->userEdit(2, 1, QStringLiteral("455.5")));
    const auto image = gbytIicDat;
    const QString caption = w->windowTitle();
    const QString file = gstrDatFile;
    fileChanged.clear();
    testing_support::clearAnswers();
    QString shownLow, shownHigh;
    testing_support::whenModal([&](QWidget* dialog) {
      auto* d = qobject_cast<frmCustomFre*>(dialog);
      ASSERT_NE(d, nullptr);
      shownLow = d->txtFreMin->text();
      shownHigh = d->txtFreMax->text();
      d->txtFreMin->setText(QLatin1String(c.low));
      d->txtFreMax->setText(QLatin1String(c.high));
      // (after this answer, so that the message box a refusal shows can be answered)
      QTimer::singleShot(0, d, [d, leave = c.leave] {
        if (leave == Leave::Ok) d->cmdOk->click();
        if (leave == Leave::Cancel) d->cmdCancel->click();
        if (leave == Leave::CloseBox) d->close();
      });
    });
    // a refusal's message, or New's question after a valid band
    if (c.refused) testing_support::answerMessageBox(QMessageBox::Ok);
    if (c.leave == Leave::Ok && !c.refused) testing_support::answerMessageBox(QMessageBox::Yes);
    w->cboFrequency->setCurrentIndex(kCustomBandPreset);
    EXPECT_FALSE(frmCustomFre::loaded()) << what.toStdString();
    // the dialog offered the band held, in whole MHz
    EXPECT_EQ(shownLow, QStringLiteral("400")) << what.toStdString();
    EXPECT_EQ(shownHigh, QStringLiteral("470")) << what.toStdString();
    if (c.refused) {
      ASSERT_EQ(testing_support::answeredMessages().size(), 1) << what.toStdString();
      EXPECT_TRUE(testing_support::answeredMessages()[0].startsWith(
          QStringLiteral("The band %1 - %2 MHz cannot be used").arg(QLatin1String(c.low), QLatin1String(c.high))))
          << what.toStdString();
    } else if (c.leave == Leave::Ok) {
      EXPECT_EQ(testing_support::answeredMessages(), QStringList{softFace(74)}) << what.toStdString();
    } else {
      EXPECT_TRUE(testing_support::answeredMessages().isEmpty()) << what.toStdString();
    }
    if (c.preset < 0) {
      // nothing changed: the band, the channels, the file; the band's preset shown again
      EXPECT_EQ(gbytIicDat, image) << what.toStdString();
      EXPECT_EQ(w->vsfgGridCh->TextMatrix(2, 1), QStringLiteral("455.5")) << what.toStdString();
      EXPECT_EQ(w->cboFrequency->currentIndex(), 7) << what.toStdString();
      EXPECT_EQ(w->windowTitle(), caption) << what.toStdString();
      EXPECT_EQ(w->txtFreBand[3]->text(), QStringLiteral("470.00000")) << what.toStdString();
      EXPECT_EQ(gstrDatFile, file) << what.toStdString();
      EXPECT_EQ(fileChanged.count(), 0) << what.toStdString();
      continue;
    }
    EXPECT_EQ(w->cboFrequency->currentIndex(), c.preset) << what.toStdString();
    EXPECT_EQ(w->windowTitle(), QLatin1String(c.caption)) << what.toStdString();
    EXPECT_EQ(w->txtFreBand[2]->text(), QLatin1String(c.lowBox)) << what.toStdString();
    EXPECT_EQ(w->txtFreBand[3]->text(), QLatin1String(c.highBox)) << what.toStdString();
    EXPECT_EQ(imageBytes(0xE700, 8), kBand0) << what.toStdString();
    EXPECT_EQ(w->vsfgGridCh->TextMatrix(2, 1), QString()) << what.toStdString();  // the template's channels
    EXPECT_EQ(gstrDatFile, gstrUntitledFile) << what.toStdString();
    EXPECT_EQ(fileChanged.count(), 1) << what.toStdString();
  }
}

TEST_F(BandPresetTest, TheCustomBandIsOfferedAgainAndKeptByCancel) {
  openedFile(400, 470);
  testing_support::whenModal([](QWidget* dialog) {
    auto* d = qobject_cast<frmCustomFre*>(dialog);
    d->txtFreMin->setText(QStringLiteral("137"));
    d->txtFreMax->setText(QStringLiteral("174"));
    d->cmdOk->click();
  });
  testing_support::answerMessageBox(QMessageBox::Yes);
  w->cboFrequency->setCurrentIndex(kCustomBandPreset);
  ASSERT_EQ(w->cboFrequency->currentIndex(), kCustomBandPreset);
  gstrDatFile = folder.path(QStringLiteral("radio.Kmr4"));
  const auto image = gbytIicDat;
  // "Custom" picked again: the dialog shows the band, Cancel keeps it and "Custom"
  QString shown;
  testing_support::whenModal([&](QWidget* dialog) {
    auto* d = qobject_cast<frmCustomFre*>(dialog);
    shown = d->txtFreMin->text() + u' ' + d->txtFreMax->text();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Custom"));
    EXPECT_EQ(d->lblFreMin->text(), QStringLiteral("Min [MHz]"));
    EXPECT_EQ(d->cmdCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(d->txtFreMin->maxLength(), 3);
    EXPECT_TRUE(d->cmdOk->isDefault());
    d->cmdCancel->click();
  });
  w->cboFrequency->assignListIndex(kCustomBandPreset);
  EXPECT_EQ(shown, QStringLiteral("137 174"));
  EXPECT_EQ(w->cboFrequency->currentIndex(), kCustomBandPreset);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Custom  137 - 174 MHz"));
  EXPECT_EQ(gbytIicDat, image);
  EXPECT_EQ(gstrDatFile, folder.path(QStringLiteral("radio.Kmr4")));
}

// New's question as the band asks it, answered No: nothing changes but the list, which shows the
// band held again.
TEST_F(BandPresetTest, NoToNewsQuestionKeepsTheBandTheChannelsAndTheFile) {
  const struct {
    const char* what;
    int entry;
    const char* low;  // the custom dialog's limits, OK pressed
    const char* high;
  } cases[] = {
      {"a preset", 5, nullptr, nullptr},
      {"the preset shown, picked again", 7, nullptr, nullptr},
      {"a custom band", kCustomBandPreset, "137", "174"},
      {"a custom band that is a preset's", kCustomBandPreset, "136", "174"},
  };
  QSignalSpy fileChanged(w, &frmChMem::DataFileChanged);
  const auto bandKeys = [] {
    QStringList keys;
    for (int k = 0; k < 4; ++k)
      keys << modMain::ReadIniText(QStringLiteral("Setting"), QStringLiteral("FreBandFre%1").arg(k), QString(), 64,
                                   gstrDefFile);
    return keys;
  };
  for (const auto& c : cases) {
    openedFile(400, 470);
    ASSERT_TRUE(w->vsfgGridCh->userEdit(2, 1, QStringLiteral("455.5")));
    const auto image = gbytIicDat;
    const QString caption = w->windowTitle();
    const QStringList keys = bandKeys();
    const std::int32_t highest = glngFreMax1;
    fileChanged.clear();
    testing_support::clearAnswers();
    if (c.low)
      testing_support::whenModal([&c](QWidget* dialog) {
        auto* d = qobject_cast<frmCustomFre*>(dialog);
        ASSERT_NE(d, nullptr);
        d->txtFreMin->setText(QLatin1String(c.low));
        d->txtFreMax->setText(QLatin1String(c.high));
        d->cmdOk->click();
      });
    bool asked = false;
    testing_support::whenModal([&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      asked = true;
      // New's question: its text, title, icon and buttons, No the default
      EXPECT_EQ(box->text(), softFace(74));
      EXPECT_EQ(box->windowTitle(), softFace(70));
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
      box->button(QMessageBox::No)->click();
    });
    w->cboFrequency->assignListIndex(c.entry);
    EXPECT_TRUE(asked) << c.what;
    EXPECT_EQ(testing_support::pendingAnswers(), 0) << c.what;
    EXPECT_FALSE(frmCustomFre::loaded()) << c.what;
    EXPECT_EQ(gbytIicDat, image) << c.what;
    EXPECT_EQ(w->vsfgGridCh->TextMatrix(2, 1), QStringLiteral("455.5")) << c.what;
    EXPECT_EQ(w->cboFrequency->currentIndex(), 7) << c.what;
    EXPECT_EQ(w->windowTitle(), caption) << c.what;
    EXPECT_EQ(w->txtFreBand[2]->text(), QStringLiteral("400.00000")) << c.what;
    EXPECT_EQ(w->txtFreBand[3]->text(), QStringLiteral("470.00000")) << c.what;
    EXPECT_EQ(glngFreMax1, highest) << c.what;
    EXPECT_EQ(bandKeys(), keys) << c.what;
    EXPECT_EQ(gstrDatFile, folder.path(QStringLiteral("radio.Kmr4"))) << c.what;
    EXPECT_EQ(fileChanged.count(), 0) << c.what;
  }
}

// A pick in the opened list, as a person makes it, with the event loop running: one dialog,
// one question, one template load.
TEST_F(BandPresetTest, APickInTheListAsksOnceAndLoadsOnce) {
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const struct {
    int entry;
    const char* low;  // the custom dialog's limits
    const char* high;
    int shown;  // the list's entry afterwards
    const char* caption;
  } cases[] = {
      {5, nullptr, nullptr, 5, "245 - 246 MHz"},
      {kCustomBandPreset, "137", "174", kCustomBandPreset, "Custom  137 - 174 MHz"},
      {kCustomBandPreset, "136", "174", 1, "136 - 174 MHz"},
  };
  QSignalSpy loads(w, &frmChMem::DataFileChanged);
  for (const auto& c : cases) {
    openedFile(400, 470);
    loads.clear();
    testing_support::clearAnswers();
    // every dialog that shows up is counted; a second custom dialog or question is refused
    int dialogs = 0, questions = 0;
    const auto answer = [&](QWidget* modal) {
      if (auto* d = qobject_cast<frmCustomFre*>(modal)) {
        if (++dialogs > 1) return d->reject();
        d->txtFreMin->setText(QLatin1String(c.low));
        d->txtFreMax->setText(QLatin1String(c.high));
        d->cmdOk->click();
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->button(++questions > 1 ? QMessageBox::No : QMessageBox::Yes)->click();
      }
    };
    for (int k = 0; k < 4; ++k) testing_support::whenModal(answer);
    platform::ComboBox& list = *w->cboFrequency;
    list.showPopup();
    testing_support::wait(20);
    QAbstractItemView* items = list.view();
    items->setCurrentIndex(items->model()->index(c.entry, list.modelColumn()));
    QTest::keyClick(items, Qt::Key_Return);
    testing_support::wait(100);
    const std::string what = c.caption;
    EXPECT_EQ(dialogs, c.low ? 1 : 0) << what;
    EXPECT_EQ(questions, 1) << what;
    EXPECT_EQ(loads.count(), 1) << what;
    EXPECT_EQ(list.currentIndex(), c.shown) << what;
    EXPECT_EQ(w->windowTitle(), QLatin1String(c.caption)) << what;
    EXPECT_EQ(w->vsfgGridCh->TextMatrix(1, 1), QString()) << "the template's channels";
  }
}

}  // namespace
