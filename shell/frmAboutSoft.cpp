/*
 * Builds the About box from fixed twip places: an outer frame, a sunken inner frame holding the
 * labels, and a default OK button. It then runs InitFace, which picks the language's texts and
 * fonts. Both steps run under modShowErr::Trap with their location text. The OK button accepts the
 * dialog.
 */
#include "shell/frmAboutSoft.h"

#include "core/modShowErr.h"
#include "core/program.h"
#include "platform/units.h"
#include "platform/widgets/fonts.h"
#include "shell/pictures.h"
#include "shell/shellvalues.h"

namespace {

// The release of this program, shown on the box's release line.
const QString kVersion = QStringLiteral("V1.0");
const QString kReleaseDate = QStringLiteral("2025-06-01");

QLabel* label(QWidget* parent, int left, int top, int width, int height, qreal points) {
  auto* l = new QLabel(parent);
  l->setGeometry(platform::twipsRect(left, top, width, height));
  QFont f = l->font();
  f.setPointSizeF(points);
  l->setFont(f);
  return l;
}

}  // namespace

frmAboutSoft::frmAboutSoft(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  // Closing the box leaves the object in place rather than deleting it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowIcon(pictures::ProgramIcon());
  setFixedSize(platform::twipsSize(5685, 3375));
  setBackgroundRole(QPalette::Window);

  // Every place below is in twips from the box's top left corner.
  fraMain = new QFrame(this);
  fraMain->setGeometry(platform::twipsRect(0, 0, 5685, 3375));
  fraAboutSoft = new QFrame(fraMain);
  fraAboutSoft->setGeometry(platform::twipsRect(60, 60, 5565, 2460));
  fraAboutSoft->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

  // the labels inside the inner frame, at their places in the box
  auto inner = [this](int left, int top, int width, int height, qreal points) {
    // The labels belong to the inner frame, which sits at 60, 60 in the box, so box places are
    // shifted by 60. For example, the title's 120, 240 becomes 60, 180 inside the frame.
    return label(fraAboutSoft, left - 60, top - 60, width, height, points);
  };
  lblTitle = inner(120, 240, 5385, 450, 12);
  lblTitle->setAlignment(Qt::AlignCenter);
  // The font is taken back from the label, so the 12-point size just given stays and only bold is
  // added.
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);
  lblUseRange = inner(1200, 870, 4305, 315, 8.25);
  lblVersion = inner(1200, 1230, 4305, 315, 8.25);
  lblRelease = inner(1200, 1530, 4305, 315, 8.25);
  lblDescription = inner(1200, 570, 4305, 315, 8.25);
  lblRights = inner(1200, 1830, 4305, 315, 8.25);
  lblDisClaimer = inner(120, 2130, 5385, 315, 8.25);

  cmdOk = new QPushButton(fraMain);
  cmdOk->setGeometry(platform::twipsRect(2430, 2640, 1125, 510));
  cmdOk->setDefault(true);
  QFont buttonFont = cmdOk->font();
  buttonFont.setPointSizeF(9.75);
  cmdOk->setFont(buttonFont);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

  // Form_Load
  modShowErr::Trap(QStringLiteral("frmAboutSoft->Form_Load:"), [this] { InitFace(); });
}

void frmAboutSoft::InitFace() {
  modShowErr::Trap(QStringLiteral("frmAboutSoft->InitFace:"), [this] {
    // gintLanguage indexes the texts table from 1. Any value outside 1 to 3 is set to 3 in the
    // shared global itself, which picks the English row.
    if (gintLanguage < 1 || gintLanguage > 3) gintLanguage = 3;
    struct Texts {
      const char* caption;
      const char* title;
      const char* ok;
      const char* version;
      const char* release;
    };
    static const Texts texts[] = {
        {"关于", "对讲机编程软件", "确定", "中英文版: ", "发布日期: "},
        {"關於", "對講機編程軟體", "確定", "中英文版: ", "發佈日期: "},
        {"About", "Radio Software", "OK", "Chinese/English Version: ", "Release Date: "},
    };
    // With gintLanguage at 2, this takes texts[1], the second row.
    const Texts& t = texts[gintLanguage - 1];
    setWindowTitle(QString::fromUtf8(t.caption));
    lblTitle->setText(QString::fromUtf8(t.title));
    cmdOk->setText(QString::fromUtf8(t.ok));
    lblVersion->setText(QString::fromUtf8(t.version) + kVersion);
    lblRelease->setText(QString::fromUtf8(t.release) + kReleaseDate);
    // These three labels are emptied on each call, so they show no text.
    lblUseRange->clear();
    lblDescription->clear();
    lblRights->clear();

    // lblDisClaimer is not in this list, so it keeps the font it was built with.
    for (QWidget* w : std::initializer_list<QWidget*>{lblTitle, cmdOk, lblUseRange, lblVersion,
                                                       lblRelease, lblDescription, lblRights}) {
      QFont f = w->font();
      f.setFamily(platform::fontFamilyFor(gstrFaceFont));
      w->setFont(f);
    }
    // Runs after the family loop, so the title has the face family, stays bold and grows from 12
    // to 14 points.
    QFont title = lblTitle->font();
    title.setPointSizeF(14);
    lblTitle->setFont(title);
  });
}

void frmAboutSoft::cmdOk_Click() {
  modShowErr::Trap(QStringLiteral("frmAboutSoft->cmdOK_Click:"), [this] { accept(); });
}
