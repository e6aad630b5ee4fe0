// The second half of the start-up, run once by the start-up window's timer: the serial port,
// the service window, the channel window with the template, the lock state and the main
// window's size. The start-up window always goes at its end, and a step that fails is shown.
#include "core/chdisplay.h"
#include "charset/chartexts.h"
#include "core/chtable.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "core/textfields.h"
#include "core/volume.h"
#include "editor/frmChMem.h"
#include "factory/firmwarepage.h"
#include "factory/frmAdjMode.h"
#include "factory/frmMain.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "link/dialogs/frmCommun.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/color.h"
#include "platform/units.h"
#include "shell/frmSplash.h"
#include "shell/mdifrmMain.h"
#include "shell/modShellText.h"
#include "shell/modStartUp.h"
#include "shell/shellvalues.h"

#include <QMdiSubWindow>

namespace {

const QString kSetting = QStringLiteral("Setting");

constexpr int kMainWidthTwips = 13215;
constexpr int kMainHeightTwips = 9590;

}  // namespace

void mdifrmMain::SoftInit() {
  QString failure;
  platform::runTrapped(
      [this] {
        // 1. the port of section Setting, tested once more after the service window's load
        const int settingPort = modStartUp::ReadWholeNumber(kSetting, QStringLiteral("COM"), 1, 9);
        gintComPort = static_cast<std::int16_t>(settingPort);

        // 2. the service window's start-up: the factory display flag, the port of section
        //    Config (tested, or the first port that opens), the line rate, the link's tables;
        //    the window itself, which belongs to this one, is loaded (hidden) when first
        //    needed. The firmware the write may install, chosen on the firmware page.
        frmMain::SetOwner(this);
        frmMain::StartLink();
        modFlashSoft::InitSoftVerList();
        modFlashSoft::OfferFirmwareChoice();
        // the factory pages' alignment display (before the template load runs it) and the
        // firmware page the alignment window opens
        frmAdjMode::OfferAlignmentDisplay();
        factorypages::SetFirmwarePageOpener([](QWidget*) {
          frmFlashSoft& page = frmFlashSoft::get();
          page.show();
          page.raise();
          page.activateWindow();
        });

        // 3, 4. the port of section Setting; when the port in use failed, the first that opens
        modToolCom::TestComPort(settingPort);
        if (gintComPortState.at(static_cast<std::size_t>(gintComPort)) == -1)
          modToolCom::AutoSelComPort();

        // 5. the baud rate the flash write goes back to
        gintComBpsIdx = 6;
        gstrComBps = QStringLiteral("9600");

        // 6. colour of emptied channel cells
        gstrDefColor =
            modMain::ReadIniText(kSetting, QStringLiteral("DefColor"), QStringLiteral("宋体"), 30, gstrDefFile);

        // 7. the two frequency colours, from the channel window's band boxes (its first use)
        frmChMem& channels = frmChMem::get();
        // a band preset makes the untitled file the current one
        connect(&channels, &frmChMem::DataFileChanged, this, &mdifrmMain::ShowDatFilePanel,
                Qt::UniqueConnection);
        gstrFreBandColor0 = QString::number(
            platform::vbColorNumber(channels.txtFreBand[0]->palette().color(QPalette::Text)));
        gstrFreBandColor1 = QString::number(
            platform::vbColorNumber(channels.txtFreBand[2]->palette().color(QPalette::Text)));

        // 8. the automatic firmware comparison starts switched off from 1 October 2013, 9 h
        //    (the settings file is written only when that changes its value)
        const QString update = modStartUp::UpdateValueForDateCode(modCommun::GetDateCode());
        if (modMain::ReadIniText(QStringLiteral("Soft"), QStringLiteral("Update"), QString(), 64, gstrDefFile) != update)
          modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("Update"), update, gstrDefFile);
        //    the read/write dialog, hidden, reads it, so it holds from here on; the link's texts
        //    reach the dialog from now on, shown or not
        frmCommun::FollowLink();
        frmCommun::get();

        // 9, 10. no new program password; the volume step table
        gbytNewRdWrCode.fill(0xFF);
        modChMem::InitVolumeSeqTbl();

        // 11, 12. the Data folder and the untitled file; the texts of the main window
        GenerateDatFolder();
        mdimoduMain::SetSoftFace();

        // The channel-name cache is emptied before the template is decoded into it (not
        // after), so the names the grid shows are the names a save or a write sends.
        for (std::size_t channel = 1; channel < gbytChName.size(); ++channel)
          for (std::size_t i = 0; i < 5; ++i) gbytChName.at(channel).at(i) = 0xFF;

        // 13, 14. the channel page with the template, shown maximised in the main window
        channels.InitChMem();
        ShowChannelWindow();

        // 15. the channel lock as the settings file holds it
        gstrChannelLock = modMain::ReadIniText(kSetting, QStringLiteral("ChannelLock"),
                                               QStringLiteral("ShowNo"), 15, gstrDefFile);
        const bool locked = gstrChannelLock == QLatin1String("ShowLock");
        mnuChLock->setChecked(locked);
        mnuLockFace->setChecked(locked);
        LockFaceOperate(locked ? -1 : 0);

        // 17. the volume dialog's mode
        gintVolumeMode = static_cast<std::int16_t>(
            modStartUp::ReadWholeNumber(kSetting, QStringLiteral("VolumeMode"), 0, 30));

        // 18. the design size around the window's centre
        const QPoint centre = geometry().center();
        resize(platform::twipsSize(kMainWidthTwips, kMainHeightTwips));
        move(centre - rect().center());
      },
      [&](const QString& what) {
        failure = what;
        modShowErr::ShowErrInfo(QStringLiteral("mdifrmMain->SoftInit"), what);
      });

  // 19. the start-up window goes in any case, and the main window is there to be used or
  // closed; a failed step is shown once the topmost start-up window is gone.
  show();
  if (frmSplash* splash = frmSplash::ifLoaded()) {
    splash->hide();
    splash->close();
  }
  if (!failure.isEmpty())
    msgBox(modShellText::StartFailed(failure), QMessageBox::Ok, QMessageBox::Critical);
}

void mdifrmMain::ShowChannelWindow() {
  if (!chMemWindow_) {
    chMemWindow_ = mdiArea->addSubWindow(&frmChMem::get(), Qt::SubWindow | Qt::FramelessWindowHint);
    chMemWindow_->setSystemMenu(nullptr);
  }
  chMemWindow_->showMaximized();
}
