#include "shell/frmSplash.h"

#include "charset/modGbkHanZi.h"
#include "core/modMain.h"
#include "core/textfields.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/units.h"
#include "shell/mdifrmMain.h"
#include "shell/modPlaces.h"
#include "shell/modQtTexts.h"
#include "shell/modSoftFace.h"
#include "shell/modStartUp.h"
#include "shell/pictures.h"
#include "shell/shellvalues.h"

#include <QApplication>
#include <QImageReader>
#include <QScreen>

namespace {

const QString kSetting = QStringLiteral("Setting");

// A font key: a missing key gives the default, a key present but empty the empty name; blanks
// around the name do not count and at most 29 characters are taken.
QString readFontName(const QString& key, const QString& defaultName) {
  return platform::ini::readString(gstrDefFile, kSetting, key, defaultName, 30).trimmed();
}

}  // namespace

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Splash"));
  setAttribute(Qt::WA_DeleteOnClose);
  const QSize client = platform::twipsSize(3465, 1065);
  setFixedSize(client);
  imgSplash = new QLabel(this);
  imgSplash->setGeometry(0, 0, client.width(), client.height());
  imgSplash->setAlignment(Qt::AlignCenter);
  // (the built-in picture is drawn by the load, when the picture file cannot be read)
  tmrSoftInit = new QTimer(this);
  tmrSoftInit->setSingleShot(true);
  tmrSoftInit->setInterval(200);
  connect(tmrSoftInit, &QTimer::timeout, this, [this] { tmrSoftInit_Timer(); });
  imgSplash->installEventFilter(this);
  if (const QScreen* screen = QApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::Form_Load() {
  // 1, 2: the end-of-list marker and the settings file
  gstrEndOfItem = QStringLiteral("*EndOfThisItem*");
  gstrDefFile = modPlaces::SettingsFile();

  // 3: first-run check. A settings file without the key ends this start once; the next start
  // takes the system's language. When the key cannot be written the program would end at
  // every start, so it goes on as a first start instead.
  if (modStartUp::ReadWholeNumber(kSetting, QStringLiteral("FirRun"), 2, 3) == 2) {
    if (modMain::WriteIniDat(kSetting, QStringLiteral("FirRun"), QStringLiteral("1"), gstrDefFile)) {
      endsProgram_ = true;
      return;
    }
  }

  // 4, 5: first-run language, then the language of this run
  GetSysLang();
  gintLanguage = static_cast<std::int16_t>(
      modStartUp::ReadWholeNumber(kSetting, QStringLiteral("Language"), unstoredLanguage_, 9));
  if (gintLanguage < 1 || gintLanguage > 3) gintLanguage = 3;

  // 6: the language item of the main window (which makes the main window, hidden)
  mdifrmMain::get().TickLanguage(gintLanguage);

  // 7, 8: display set and UI texts
  modChMem::GetValidCharTbl();
  modSoftFace::InitSoftFaceStr();
  modQtTexts::LoadQtTranslations(gintLanguage);

  // 9: fonts
  gstrEngFont = readFontName(QStringLiteral("EngFont"), QStringLiteral("Times New Roman"));
  gstrChsFont = readFontName(QStringLiteral("ChsFont"), QStringLiteral("宋体"));
  gstrFaceFont = gintLanguage == 1 ? gstrChsFont : gstrEngFont;

  // 10: character code table
  modGbkHanZi::InitGbkHanZi();

  // 11: the picture of the language; the built-in one stays when the file cannot be read
  static const char* const files[] = {"Norvy_CHS_3.jpg", "Norvy_CHT_3.jpg", "Norvy_ENG_3.jpg"};
  const QString file = platform::inProgramFolder(QString::fromLatin1(files[gintLanguage - 1]));
  QImageReader reader(file);
  const QImage picture = reader.read();
  if (!picture.isNull()) {
    imgSplash->setPixmap(QPixmap::fromImage(picture));
    pictureFile_ = file;
  } else {
    imgSplash->setPixmap(QPixmap::fromImage(pictures::SplashPicture(0)));
  }

  // 12, 13: topmost (built so), then the one-shot timer at 10 ms
  tmrSoftInit->stop();
  tmrSoftInit->setInterval(10);
  tmrSoftInit->start();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
  // The timer waits for the window to be shown; once its picture is being painted, the tick
  // comes on the next turn of the event loop, after the paint has reached the screen.
  if (watched == imgSplash && event->type() == QEvent::Paint && tmrSoftInit->isActive() &&
      tmrSoftInit->interval() > 0)
    tmrSoftInit->start(0);
  return QWidget::eventFilter(watched, event);
}

void frmSplash::GetSysLang() {
  modShowErr::Trap(QStringLiteral("frmSplash->GetSysLang"), [this] {
    if (modStartUp::ReadWholeNumber(kSetting, QStringLiteral("FirRun"), 1, 3) == 0) return;
    const int language = modStartUp::LanguageForLocale(modStartUp::SystemLocaleId());
    modMain::WriteIniDat(kSetting, QStringLiteral("FirRun"), QStringLiteral("0"), gstrDefFile);
    if (!modMain::WriteIniDat(kSetting, QStringLiteral("Language"), QString::number(language),
                              gstrDefFile)) {
      // the settings file cannot be written: this run still takes the system's language
      unstoredLanguage_ = language;
      throw platform::RuntimeError(QStringLiteral("the language could not be stored"));
    }
  });
}

void frmSplash::tmrSoftInit_Timer() {
  tmrSoftInit->stop();
  mdifrmMain::get().SoftInit();
}
