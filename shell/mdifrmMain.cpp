/*
 * Builds the main window and answers its simpler commands. The constructor makes the MDI area,
 * then the menus, the toolbar and the status bar, then wires up the link and the channel window,
 * starts the lock timers, and sizes and centres the window. Menu items and toolbar buttons are
 * created without captions. A toolbar button carries a key string, and tlbMdiFrmMain_ButtonClick
 * sends that key to the same handlers as the menu items. The status bar panels and the toolbar
 * buttons are kept in arrays indexed from 1, with index 0 left unused, so the numbers match the
 * design.
 */
#include "shell/mdifrmMain.h"

#include "core/modShowErr.h"
#include "core/program.h"
#include "platform/paths.h"
#include "platform/units.h"
#include "platform/widgets/fonts.h"
#include "shell/frmAboutSoft.h"
#include "shell/frmShowErr.h"
#include "shell/modShellText.h"
#include "shell/pictures.h"
#include "shell/shellvalues.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QUrl>

namespace {

// The toolbar's buttons show no tool tips.
class NoToolTips : public QObject {
 public:
  using QObject::QObject;
  // Returning true swallows only ToolTip events, so the button never shows a tip; every other
  // event passes through unchanged.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

// Design size of the main window (twips); start-up gives it this size around its centre.
constexpr int kMainWidthTwips = 13215;
constexpr int kMainHeightTwips = 9590;

// Adds a separator that starts hidden when shown is false. The action is returned so other code
// can show it later, together with the item it separates.
QAction* separator(QMenu* menu, bool shown) {
  QAction* a = menu->addSeparator();
  a->setVisible(shown);
  return a;
}

}  // namespace

mdifrmMain::mdifrmMain() {
  setWindowTitle(QStringLiteral("Talvex"));
  setWindowIcon(pictures::ProgramIcon());
  mdiArea = new QMdiArea(this);
  mdiArea->setBackground(QApplication::palette().brush(QPalette::Dark));
  setCentralWidget(mdiArea);

  buildMenus();
  buildToolbar();
  buildStatusBar();
  ConnectLink();
  ConnectChannelWindow();

  // The lock timers: the 30-second check runs from the window's creation on, the blink only
  // while the interface is locked.
  tmrChLock = new QTimer(this);
  // The 30000 ms check is started right away. The 2000 ms blink timer below is only created and
  // connected here, not started.
  tmrChLock->setInterval(30000);
  connect(tmrChLock, &QTimer::timeout, this, [this] { tmrChLock_Timer(); });
  tmrChLock->start();
  tmrChLockBlink = new QTimer(this);
  tmrChLockBlink->setInterval(2000);
  connect(tmrChLockBlink, &QTimer::timeout, this, [this] { tmrChLockBlink_Timer(); });

  // The window is resized first because the move uses rect().center(), which depends on the new
  // size. The window's centre is then placed on the centre of the primary screen's available area.
  // Without a primary screen the window keeps its default position.
  resize(platform::twipsSize(kMainWidthTwips, kMainHeightTwips));
  if (const QScreen* screen = QApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void mdifrmMain::buildMenus() {
  QMenuBar* bar = menuBar();
  // Every item starts with an empty caption. A hidden QAction cannot be triggered, even by its
  // key, so the keys on hidden items here (F2, F7, Ctrl+T, Ctrl+B, F1, Ctrl+P) do nothing while
  // those items stay hidden.
  auto item = [this](QMenu* menu, bool shown, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(QString());
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setVisible(shown);
    return a;
  };
  // A menu is hidden by hiding its menuAction, which removes its title from the menu bar.
  auto menu = [bar](bool shown, const QString& caption = QString()) {
    QMenu* m = bar->addMenu(caption);
    m->menuAction()->setVisible(shown);
    return m;
  };

  mnuFile = menu(true);
  mnuFileNew = item(mnuFile, true, QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuFileOpen = item(mnuFile, true, QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuFileSave = item(mnuFile, true, QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuFileSaveAs = item(mnuFile, true);
  sepPrintFile = separator(mnuFile, false);
  mnuPrintFile = item(mnuFile, false, QKeySequence(Qt::CTRL | Qt::Key_P));
  ListSeparator5 = separator(mnuFile, true);
  mnuExit = item(mnuFile, true);

  // never shown; keeps its design captions
  mnuView = menu(false, QStringLiteral("视图(&V)"));
  mnuTreeView = mnuView->addAction(QString());
  mnuShowErr = mnuView->addAction(QStringLiteral("提示"));

  mnuProgram = menu(true);
  mnuReadFre = item(mnuProgram, true, QKeySequence(Qt::CTRL | Qt::Key_R));
  mnuWriteFre = item(mnuProgram, true, QKeySequence(Qt::CTRL | Qt::Key_W));
  sepBatchRw = separator(mnuProgram, false);
  mnuReadWriteFre = item(mnuProgram, false, QKeySequence(Qt::Key_F2));
  sepAddFre = separator(mnuProgram, false);
  mnuAddFre = item(mnuProgram, false, QKeySequence(Qt::Key_F7));
  sepTestMode = separator(mnuProgram, false);
  mnuTestMode = item(mnuProgram, false, QKeySequence(Qt::CTRL | Qt::Key_T));
  mnuTestFre = item(mnuProgram, false);
  sepBatchTestVal = separator(mnuProgram, false);
  mnuBatchTestVal = item(mnuProgram, false, QKeySequence(Qt::CTRL | Qt::Key_B));

  // never shown, so none of its items can be chosen (their keys included)
  mnuOption = menu(false);
  mnuModel = item(mnuOption, false, QKeySequence(Qt::CTRL | Qt::Key_M));
  sepOptFunc = separator(mnuOption, false);
  mnuFunc = item(mnuOption, false, QKeySequence(Qt::CTRL | Qt::Key_F));
  sepOptOthers = separator(mnuOption, true);
  mnuDtmf = item(mnuOption, true);
  mnuKeySet = item(mnuOption, true);
  sepMcuVer = separator(mnuOption, false);
  mnuMcuVer = item(mnuOption, false);
  sepLockCh = separator(mnuOption, false);
  mnuChLock = item(mnuOption, true);
  mnuChLock->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // mnuChLock is visible, but with WidgetShortcut its key only works while its own menu widget has
  // focus. That menu is never shown, so Ctrl+L never fires.
  mnuChLock->setShortcutContext(Qt::WidgetShortcut);  // its menu is never shown
  mnuChLock->setCheckable(true);
  // The same rule applies to Ctrl+M and Ctrl+F, whose items are hidden as well.
  mnuModel->setShortcutContext(Qt::WidgetShortcut);
  mnuFunc->setShortcutContext(Qt::WidgetShortcut);

  mnuSet = menu(true);
  mnuCommunicate = item(mnuSet, true);
  ListSeparator55 = separator(mnuSet, true);
  mnuLockFace = item(mnuSet, true);
  mnuLockFace->setCheckable(true);
  ListSeparator15 = separator(mnuSet, true);
  mnuLangSetting = mnuSet->addMenu(QString());
  mnuLangSel0 = item(mnuLangSetting, true);
  // mnuLangSel2 is added before mnuLangSel1, so the submenu lists languages 1, 3 and 2. The
  // connections further down map Sel0 to 1, Sel1 to 2 and Sel2 to 3.
  mnuLangSel2 = item(mnuLangSetting, true);
  mnuLangSel1 = item(mnuLangSetting, true);
  // These are plain checkable actions with no exclusive group, so TickLanguage has to uncheck the
  // other two items itself.
  for (QAction* a : {mnuLangSel0, mnuLangSel1, mnuLangSel2}) a->setCheckable(true);

  // never shown; keeps its design caption
  mnuWindow = menu(false, QStringLiteral("窗口(&W)"));
  dd = mnuWindow->addAction(QString());

  mnuHelp = menu(true);
  mnuHelpTopic = item(mnuHelp, false, QKeySequence(Qt::Key_F1));
  sepHelpTopic = separator(mnuHelp, false);
  mnuAboutSoft = item(mnuHelp, true);

  // the pop-up menu that nothing pops up
  mnuPopMenuOne = new QMenu(this);
  mnuOpenCh = mnuPopMenuOne->addAction(QString());
  mnuSaveDef = mnuPopMenuOne->addAction(QString());
  mnuDelOne = mnuPopMenuOne->addAction(QString());
  mnuDelAll = mnuPopMenuOne->addAction(QString());
  mnuPopChLock = mnuPopMenuOne->addAction(QString());

  connect(mnuFileNew, &QAction::triggered, this, [this] { NewFile(); });
  connect(mnuFileOpen, &QAction::triggered, this, [this] { OpenFile(QString()); });
  connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
  connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
  connect(mnuPrintFile, &QAction::triggered, this, [this] { mnuPrintFile_Click(); });
  connect(mnuExit, &QAction::triggered, this, [this] { ExitSoft(true); });
  connect(mnuShowErr, &QAction::triggered, this, [this] { mnuShowErr_Click(); });
  connect(mnuReadFre, &QAction::triggered, this, [this] { mnuReadFre_Click(); });
  connect(mnuWriteFre, &QAction::triggered, this, [this] { mnuWriteFre_Click(); });
  connect(mnuCommunicate, &QAction::triggered, this, [this] { mnuCommunicate_Click(); });
  connect(mnuLockFace, &QAction::triggered, this, [this] { mnuLockFace_Click(); });
  connect(mnuLangSel0, &QAction::triggered, this, [this] { mnuLangSel_Click(1); });
  connect(mnuLangSel1, &QAction::triggered, this, [this] { mnuLangSel_Click(2); });
  connect(mnuLangSel2, &QAction::triggered, this, [this] { mnuLangSel_Click(3); });
  connect(mnuHelpTopic, &QAction::triggered, this, [this] { Help(); });
  connect(mnuAboutSoft, &QAction::triggered, this, [this] { mnuAboutSoft_Click(); });
}

void mdifrmMain::buildToolbar() {
  tlbMdiFrmMain = addToolBar(QStringLiteral("tlbMdiFrmMain"));
  tlbMdiFrmMain->setObjectName(QStringLiteral("tlbMdiFrmMain"));
  tlbMdiFrmMain->setMovable(false);
  tlbMdiFrmMain->setFloatable(false);
  // Hiding the toggle action, together with the window's NoContextMenu policy, leaves the user no
  // menu through which to hide the toolbar.
  tlbMdiFrmMain->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  tlbMdiFrmMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tlbMdiFrmMain->setIconSize(QSize(16, 16));

  struct Button {
    const char* key;  // nullptr: a separator
    int picture;      // 0: none
  };
  // The table is indexed 1..17 to match the design's button numbers. A null key makes a separator,
  // and picture 0 makes a button without an icon (Print at 12 and Help at 14).
  static const Button buttons[18] = {
      {nullptr, 0},  // unused
      {nullptr, 0},   {"FileNew", 1}, {nullptr, 0}, {"FileOpen", 2}, {"FileSave", 3},
      {nullptr, 0},   {"Read", 4},    {"Write", 5}, {nullptr, 0},    {"Com", 6},
      {nullptr, 0},   {"Print", 0},   {nullptr, 0}, {"Help", 0},     {nullptr, 0},
      {"Exit", 7},    {nullptr, 0},
  };
  // 525 by 555 twips is converted to pixels and used as each button's minimum size.
  const QSize buttonSize = platform::twipsSize(525, 555);
  auto* noToolTips = new NoToolTips(tlbMdiFrmMain);
  for (int i = 1; i <= 17; ++i) {
    const Button& b = buttons[i];
    if (!b.key) {
      tlbButtons[static_cast<std::size_t>(i)] = tlbMdiFrmMain->addSeparator();
      continue;
    }
    QAction* a = tlbMdiFrmMain->addAction(QString());
    const QString key = QString::fromLatin1(b.key);
    // The key stored on the action, and the copy captured by the lambda, is the string that
    // tlbMdiFrmMain_ButtonClick matches against.
    a->setData(key);
    if (b.picture) a->setIcon(pictures::ToolbarPicture(b.picture));
    a->setToolTip(QString());
    connect(a, &QAction::triggered, this, [this, key] { tlbMdiFrmMain_ButtonClick(key); });
    // widgetForAction gives the QToolButton the toolbar made for this action. The cast guards
    // against any other widget type.
    if (auto* w = qobject_cast<QToolButton*>(tlbMdiFrmMain->widgetForAction(a))) {
      w->setMinimumSize(buttonSize);
      w->installEventFilter(noToolTips);
    }
    tlbButtons[static_cast<std::size_t>(i)] = a;
  }
  // The print key (Ctrl+P) prints from wherever the keyboard is in the window; the menu item
  // that carries it in the design is hidden.
  tlbButtons[12]->setShortcut(QKeySequence::Print);
}

void mdifrmMain::buildStatusBar() {
  sbrStatus = statusBar();
  sbrStatus->setSizeGripEnabled(true);
  const QFont font = platform::designFont(QStringLiteral("宋体"), 9.75);
  // Minimum widths in twips for panels 1..3; the leading 0 only fills index 0.
  const int widths[4] = {0, 2505, 600, 8600};
  for (int i = 1; i <= 3; ++i) {
    auto* panel = new QLabel(sbrStatus);
    panel->setFont(font);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(platform::twipsToPixels(widths[i]));
    panel->setObjectName(i == 1 ? QStringLiteral("statusNotice")
                                : i == 2 ? QStringLiteral("statusCom")
                                         : QStringLiteral("statusAddress"));
    // Panel 3 alone gets stretch 1, so it takes all spare width; panels 1 and 2 stay at their
    // minimum widths.
    sbrStatus->addWidget(panel, i == 3 ? 1 : 0);
    sbrPanels[static_cast<std::size_t>(i)] = panel;
  }
}

void mdifrmMain::TickLanguage(int language) {
  // Exactly one item ends up checked for languages 1..3; any other value leaves all three
  // unchecked.
  mnuLangSel0->setChecked(language == 1);
  mnuLangSel1->setChecked(language == 2);
  mnuLangSel2->setChecked(language == 3);
}

QString mdifrmMain::PanelText(int panel) const {
  // panel must be 1..3. at() throws for an index above 3, and index 0 holds no label.
  return sbrPanels.at(static_cast<std::size_t>(panel))->text();
}

void mdifrmMain::SetPanelText(int panel, const QString& text) {
  // Numbers outside 1..3 are ignored without any message.
  if (panel < 1 || panel > 3) return;
  sbrPanels.at(static_cast<std::size_t>(panel))->setText(text);
}

// Panel 3 shows UI text 85 followed directly by the full path of the current data file.
void mdifrmMain::ShowDatFilePanel() { SetPanelText(3, softFace(85) + gstrDatFile); }

QMessageBox::StandardButton mdifrmMain::msgBox(const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::Icon icon, const QString& title) {
  // The check is isNull, not isEmpty: only the default null title is replaced by UI text 70, while
  // an explicitly empty title stays empty.
  QMessageBox box(icon, title.isNull() ? softFace(70) : title, text, buttons, this);
  // exec returns the value of the StandardButton that was clicked, so the cast gives back the
  // caller's button.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void mdifrmMain::tlbMdiFrmMain_ButtonClick(const QString& key) {
  modShowErr::Trap(QStringLiteral("mdifrmMain->tlbmdifrmMain_ButtonClick"), [&] {
    // A key that matches none of these branches does nothing. Print and Help buttons get here even
    // though their menu items are hidden.
    if (key == QLatin1String("FileNew")) {
      NewFile();
    } else if (key == QLatin1String("FileOpen")) {
      OpenFile(QString());
    } else if (key == QLatin1String("FileSave")) {
      mnuFileSave_Click();
    } else if (key == QLatin1String("Write")) {
      mnuWriteFre_Click();
    } else if (key == QLatin1String("Read")) {
      mnuReadFre_Click();
    } else if (key == QLatin1String("Com")) {
      mnuCommunicate_Click();
    } else if (key == QLatin1String("Help")) {
      Help();
    } else if (key == QLatin1String("Exit")) {
      ExitSoft(true);
    } else if (key == QLatin1String("Print")) {
      mnuPrintFile_Click();
    }
  });
}

void mdifrmMain::mnuShowErr_Click() {
  // frmShowErr is opened modeless and raised, so a second choice of the item brings the already
  // open window to the front.
  frmShowErr& notice = frmShowErr::get();
  notice.show();
  notice.raise();
}

void mdifrmMain::mnuAboutSoft_Click() {
  frmAboutSoft::get().exec();
  frmAboutSoft::unload();  // the next showing loads it afresh
}

void mdifrmMain::Help() {
  QString path;
  const bool opened = modShowErr::Trap(QStringLiteral("mdifrmMain->Help"), [&] {
    // An out-of-range language is stored back into gintLanguage as 3, so later code also sees 3.
    // The index is gintLanguage - 1; for example, 2 picks ChtHelp.html.
    if (gintLanguage < 1 || gintLanguage > 3) gintLanguage = 3;
    static const char* const names[] = {"ChsHelp.html", "ChtHelp.html", "EngHelp.html"};
    path = platform::inProgramFolder(QStringLiteral("help/") +
                                     QString::fromLatin1(names[gintLanguage - 1]));
    // Both a missing file and a failed openUrl are turned into a thrown error. Trap then returns
    // false, which the warning below relies on.
    if (!QFileInfo(path).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
      throw platform::RuntimeError(QStringLiteral("help page not opened: ") + path);
  });
  // The warning names the path that was tried, so the user can see which help page is missing.
  if (!opened) msgBox(modShellText::HelpNotOpened(path), QMessageBox::Ok, QMessageBox::Warning);
}
