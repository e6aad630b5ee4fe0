#pragma once
// The UI text table gstrSoftFace (core/program.h): every caption, list text, status text and
// message of the main window, its dialogs, the channel window and the link is taken from it by
// index ("UI text n"). Entry 70 is the title of the message boxes.

namespace modSoftFace {

// Fills gstrSoftFace with the texts of gintLanguage: 1 simplified Chinese, 2 traditional
// Chinese, 3 English. Any other language is set to 3 first (in the variable only, not in the
// settings file). Entries without a text in the language become empty. Run once at start-up,
// before any window reads the table.
void InitSoftFaceStr();

}  // namespace modSoftFace
