#pragma once
// The program's own pictures, drawn in code: the toolbar pictures of the main window, the
// window icon and the start-up pictures.
#include <QIcon>
#include <QImage>

namespace pictures {

// Toolbar picture n of the main window's image list: 1 New, 2 Open, 3 Save, 4 Read,
// 5 Write, 6 Port, 7 Exit (16 x 16, with sharper copies of 24 and 32 for dense screens; each
// size drawn when it is first asked for, as the program's icon).
QIcon ToolbarPicture(int n);

// The program's icon, size x size pixels: a hand-held radio on a blue tile. The same drawing
// is the icon of the main window and of the About box and the desktop's icon of the program.
QImage ProgramIconImage(int size);
// The icon of 16, 24, 32, 48, 64, 128 and 256 pixels: each size is drawn when it is first
// asked for, and the icon answers as the set of all of them would.
QIcon ProgramIcon();

// The start-up picture, 230 x 70 pixels: language 1, 2 or 3 with the program's subtitle in
// that language, 0 the built-in picture without a subtitle.
QImage SplashPicture(int language);

}  // namespace pictures
