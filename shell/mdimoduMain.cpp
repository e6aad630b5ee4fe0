/*
 * Sets the main window's menu, toolbar, caption and status-bar texts in the current UI language,
 * taking each from softFace by its row number. It runs under modShowErr::Trap with the name
 * "mdimoduMain->SetSoftFace". The port and data-file panels are refreshed through the window's own
 * methods.
 */
#include "core/modShowErr.h"
#include "core/program.h"
#include "shell/mdifrmMain.h"

namespace mdimoduMain {

void SetSoftFace() {
  modShowErr::Trap(QStringLiteral("mdimoduMain->SetSoftFace"), [] {
    mdifrmMain& w = mdifrmMain::get();
    // 1. menu captions
    const std::pair<QAction*, int> items[] = {
        {w.mnuFile->menuAction(), 20},   {w.mnuFileNew, 21},     {w.mnuFileOpen, 22},
        {w.mnuFileSave, 23},             {w.mnuFileSaveAs, 24},  {w.mnuPrintFile, 43},
        {w.mnuExit, 25},                 {w.mnuProgram->menuAction(), 26},
        {w.mnuReadFre, 27},              {w.mnuWriteFre, 28},    {w.mnuReadWriteFre, 48},
        {w.mnuAddFre, 44},               {w.mnuTestMode, 40},    {w.mnuTestFre, 41},
        {w.mnuBatchTestVal, 42},         {w.mnuOption->menuAction(), 29},
        {w.mnuModel, 39},                {w.mnuFunc, 30},        {w.mnuDtmf, 45},
        {w.mnuKeySet, 46},               {w.mnuMcuVer, 49},      {w.mnuChLock, 47},
        {w.mnuSet->menuAction(), 31},    {w.mnuLockFace, 58},    {w.mnuCommunicate, 32},
        {w.mnuLangSetting->menuAction(), 33},                    {w.mnuLangSel0, 34},
        {w.mnuLangSel1, 57},             {w.mnuLangSel2, 35},    {w.mnuHelp->menuAction(), 36},
        {w.mnuHelpTopic, 37},            {w.mnuAboutSoft, 38},
    };
    // Each pair is an action and the softFace row of its caption; a submenu's caption is set on
    // its menuAction.
    for (const auto& [action, text] : items) action->setText(softFace(text));

    // 2. toolbar captions
    const std::pair<int, int> buttons[] = {{2, 0},  {4, 1},  {5, 2},  {7, 3}, {8, 4},
                                           {10, 5}, {12, 8}, {14, 6}, {16, 7}};
    // Each pair is an index into tlbButtons and a softFace row; buttons not listed keep their
    // text.
    for (const auto& [button, text] : buttons)
      w.tlbButtons.at(static_cast<std::size_t>(button))->setText(softFace(text));

    // 3. window caption
    w.setWindowTitle(softFace(16));

    // 4. the three panels
    w.SetPanelText(1, softFace(94));
    // Panel 1 has just been given row 94, the unlocked text, whatever the lock state; at start-up
    // SoftInit calls LockFaceOperate after this, which puts row 116 there when locked.
    w.ShowComPanel();
    w.ShowDatFilePanel();
  });
}

}  // namespace mdimoduMain
