#pragma once
// Where the factory's production files are kept (the HEX files the service window loads, the
// alignment window's factory data files): the folder named by key ProductionFolder of section
// Config of the settings file, by default "production" in the user's data folder.
#include <QString>

namespace modProduction {

// The production folder, or the folder `sub` inside it, made when missing; empty when it cannot
// be made (a file dialog then opens without a start folder).
QString ProductionFolder(const QString& sub = QString());

}  // namespace modProduction
