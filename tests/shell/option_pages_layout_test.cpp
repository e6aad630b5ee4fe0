// The option pages of the channel window in the main window as a dealer sees it, maximised on
// a 1366 x 768 screen, in each language: every page shows whole without scrolling, and no
// control is squeezed below the size its text needs.
#include "editor/frmChMem.h"
#include "start_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace {

// The main window maximised on 1366 x 768 pixels, less a desktop panel and a title bar.
constexpr QSize kMaximised(1366, 768 - 32 - 38);

// A part of another control (a grid's corner button, a password box's show button).
bool partOfControl(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QLineEdit*>(p)) return true;
  return false;
}

class OptionPagesLayout : public StartTest, public ::testing::WithParamInterface<int> {
 protected:
  // The next language starts with windows of its own.
  void TearDown() override {
    frmChMem::unload();
    mdifrmMain::unload();
    StartTest::TearDown();
  }
};

TEST_P(OptionPagesLayout, EveryPageFitsAMaximisedWindowOn1366x768) {
  const int language = GetParam();
  prepare(language);
  mdifrmMain& main = start();
  main.resize(kMaximised);
  QApplication::processEvents();
  frmChMem& w = frmChMem::get();
  for (int page = 0; page <= 4; ++page) {
    SCOPED_TRACE(page);
    w.sstabSetMode->setCurrentIndex(page);
    QApplication::processEvents();
    testing_support::screenshot(main, QStringLiteral("option_page%1_language%2").arg(page).arg(language));
    if (page > 0) {  // the option pages scroll in a smaller window
      auto* scroll = qobject_cast<QScrollArea*>(w.sstabSetMode->widget(page));
      ASSERT_NE(scroll, nullptr);
      const QSize need = w.fraSysSet[static_cast<std::size_t>(page)]->minimumSizeHint();
      EXPECT_LE(need.width(), scroll->viewport()->width());
      EXPECT_LE(need.height(), scroll->viewport()->height());
    }
    for (QWidget* c : w.fraSysSet[static_cast<std::size_t>(page)]->findChildren<QWidget*>()) {
      const bool captioned = qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c) ||
                             qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c);
      if (!captioned || !c->isVisible() || c == w.cmdPc[4] || partOfControl(c)) continue;
      const QString name = qobject_cast<QLabel*>(c)           ? qobject_cast<QLabel*>(c)->text()
                           : qobject_cast<QAbstractButton*>(c) ? qobject_cast<QAbstractButton*>(c)->text()
                                                                : QString::fromLatin1(c->metaObject()->className());
      EXPECT_GE(c->width(), c->minimumSizeHint().width()) << name.toStdString();
      EXPECT_GE(c->height(), c->minimumSizeHint().height()) << name.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionPagesLayout, ::testing::Values(1, 2, 3));

}  // namespace
