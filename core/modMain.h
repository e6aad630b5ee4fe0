#pragma once
// Settings-file helpers shared by the whole program.
#include <QString>

#include <cstdint>
#include <optional>

namespace modMain {

// Reads [section] key of file as a 32-bit number. size is the read buffer's length in
// characters: at most size - 1 characters of the stored value count. An empty value gives the
// default text. The text converts with an optional sign and decimals, halves rounding to even;
// a text that is not such a number (or does not fit 32 bits) gives the default, and a default
// that is not a number gives 0, so a damaged settings file never stops the program.
std::int32_t ReadIniDat(const QString& section, const QString& key, const QString& defaultText,
                        std::int32_t size, const QString& file);

// The same read, returning the text itself (cut and defaulted the same way).
QString ReadIniText(const QString& section, const QString& key, const QString& defaultText,
                    std::int32_t size, const QString& file);

// Writes value into [section] key of file, creating file, section and key when missing.
// Callers do not depend on the result; it is false when the write was refused or failed.
bool WriteIniDat(const QString& section, const QString& key, const QString& value,
                 const QString& file);

// Text to a 32-bit number as the settings reader converts it; nullopt when it is no number.
std::optional<std::int32_t> TextToLong(const QString& text);

}  // namespace modMain
