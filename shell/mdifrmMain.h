#pragma once
// The main window: a multiple-document window whose only child is the channel window, shown
// maximised. It carries the menus, the toolbar and the status bar from which the user starts
// the file commands, reading and writing the radio, the port choice, the interface lock, the
// language, help, the About box and exit. It also runs the second half of the start-up.
#include "platform/form.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <array>
#include <cstdint>
#include <functional>

class QPrinter;

class mdifrmMain : public QMainWindow, public platform::Form<mdifrmMain> {
  Q_OBJECT
 public:
  mdifrmMain();
  // The window's own load does nothing; start-up and SoftInit set it up.
  void Form_Load() {}

  // ---- start-up
  // The second half of the start-up, run once by the start-up window's timer.
  void SoftInit();
  // Ticks the language item of language 1, 2 or 3 and unticks the other two.
  void TickLanguage(int language);

  // ---- status bar: panel 1 the status word, 2 "COM" and the port, 3 UI text 85 and the file
  QString PanelText(int panel) const;
  void SetPanelText(int panel, const QString& text);
  // Panel 2 := "COM" and gintComPort; panel 3 := UI text 85 and gstrDatFile.
  void ShowComPanel();
  void ShowDatFilePanel();

  // ---- commands of the menus and the toolbar
  void tlbMdiFrmMain_ButtonClick(const QString& key);
  void mnuReadFre_Click();
  // Write, Save and Save As first commit the tone being typed in the channel grid.
  void mnuWriteFre_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuCommunicate_Click();
  void mnuAboutSoft_Click();
  // Prints the channel list through the print dialog (a printer or a PDF file).
  void mnuPrintFile_Click();
  // Prints the used channels as the channel grid shows them onto printer; when it names an
  // output file, that PDF file is replaced whole or not at all. A failed print is an error
  // whose text says why.
  void PrintChannelList(QPrinter& printer);
  void mnuShowErr_Click();
  void Help();

  // ---- file commands
  void NewFile();
  // Opens strFilePath, or the file the user picks when it is empty. True when a file was read.
  bool OpenFile(const QString& strFilePath);
  void SaveFile();
  void SaveAsFile();
  // Writes the image to path; true when written (then path becomes the current file).
  bool SaveDatFile(const QString& path);
  void GenerateDatFolder();

  // ---- interface lock
  void LockFaceOperate(int bLock);
  void mnuLockFace_Click();
  void tmrChLock_Timer();
  void tmrChLockBlink_Timer();
  int BlinkPhase() const { return blinkPhase_; }

  // ---- language switch and exit
  void mnuLangSel_Click(int language);
  void SwiLangFace(int intLang);
  void ExitSoft(bool blnUnloadMe);
  // How the language switch starts the new copy of the program; the default starts this
  // executable without arguments. Returns false when it did not start.
  static void SetRestartStarter(std::function<bool()> starter);

  // The channel window's place inside the main window.
  void ShowChannelWindow();

  // ---- controls
  QMdiArea* mdiArea;
  QMenu *mnuFile, *mnuProgram, *mnuOption, *mnuSet, *mnuLangSetting, *mnuHelp, *mnuView,
      *mnuWindow, *mnuPopMenuOne;
  QAction *mnuFileNew, *mnuFileOpen, *mnuFileSave, *mnuFileSaveAs, *sepPrintFile, *mnuPrintFile,
      *ListSeparator5, *mnuExit;
  QAction *mnuReadFre, *mnuWriteFre, *sepBatchRw, *mnuReadWriteFre, *sepAddFre, *mnuAddFre,
      *sepTestMode, *mnuTestMode, *mnuTestFre, *sepBatchTestVal, *mnuBatchTestVal;
  QAction *mnuModel, *sepOptFunc, *mnuFunc, *sepOptOthers, *mnuDtmf, *mnuKeySet, *sepMcuVer,
      *mnuMcuVer, *sepLockCh, *mnuChLock;
  QAction *mnuCommunicate, *ListSeparator55, *mnuLockFace, *ListSeparator15, *mnuLangSel0,
      *mnuLangSel2, *mnuLangSel1;
  QAction *mnuHelpTopic, *sepHelpTopic, *mnuAboutSoft;
  QAction *mnuTreeView, *mnuShowErr, *dd;
  QAction *mnuOpenCh, *mnuSaveDef, *mnuDelOne, *mnuDelAll, *mnuPopChLock;

  QToolBar* tlbMdiFrmMain;
  // Toolbar buttons 1..17 as designed (index 0 unused); separators are separator actions.
  std::array<QAction*, 18> tlbButtons{};
  QStatusBar* sbrStatus;
  std::array<QLabel*, 4> sbrPanels{};  // panels 1..3 (index 0 unused)

  QTimer* tmrChLock;
  QTimer* tmrChLockBlink;

 protected:
  // MDIForm_QueryUnload: every close of the main window runs the exit sequence.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildToolbar();
  void buildStatusBar();
  void ConnectLink();
  // Answers the channel window's option buttons (editor/chmemhost.h).
  void ConnectChannelWindow();
  // A message box of the program: UI text 70 as the title unless one is given.
  QMessageBox::StandardButton msgBox(const QString& text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::Icon icon, const QString& title = QString());
  // The open and save dialog of the data files, set up as the file commands want it.
  QString askDataFile(bool save);
  // The exit sequence; false when the exit was refused.
  bool queryUnload();
  void closeOtherWindows();

  int blinkPhase_ = 0;
  bool exiting_ = false;
  QMdiSubWindow* chMemWindow_ = nullptr;
};

// The procedure that puts the texts of the current language on the main window.
namespace mdimoduMain {
void SetSoftFace();
}
