#pragma once
// Where the settings file and the Data folder live.
//
// The program keeps them in its own folder (the executable's folder) when it may write there,
// so a copy unpacked into a folder of its own runs as it always did. An installed program whose
// folder is not writable keeps them per user instead: the settings file in the user's
// configuration folder, made from the shipped settings file at the first start, and the Data
// folder in the user's data folder. Fixed files (template, factory defaults, pictures, help)
// are always read from the program folder.
#include <QString>

namespace modPlaces {

// Full path of the settings file dravenk.def. When the program folder's own copy cannot be
// written, the per-user copy is made from it (when missing) and its path comes back.
QString SettingsFile();

// The folder for data files: <program folder>/Data when it exists and is writable, or is
// missing in a writable program folder; otherwise the per-user Data folder. The folder is not
// made here.
QString DataFolder();

// Makes the Data folder when nothing of its name is there; the per-user one (and the folders made above it)
// open to the user alone. True when the folder is there afterwards.
bool MakeDataFolder(const QString& folder);

// The choice itself, for a given shipped file and per-user file: the shipped file when the
// program may write it, else the per-user file, copied from the shipped one when missing (it
// and the folders made for it readable and writable by their owner alone).
QString ChooseSettingsFile(const QString& shipped, const QString& perUser, bool shippedWritable);

// The per-user places (the user's configuration and data folders of this program).
QString UserSettingsFile();
QString UserDataFolder();

}  // namespace modPlaces
