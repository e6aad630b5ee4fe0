// Which code each gate needs, and where the codes live in the settings file.
#include "core/modMain.h"
#include "core/program.h"
#include "factory/accessgate.h"

namespace accessgate {
namespace {

struct GateRow {
  Gate gate;
  Code code;
};

constexpr GateRow kGates[] = {
    {Gate::AlignmentWindow, Code::Base},
    {Gate::RfChipPage, Code::Base},
    {Gate::Keypad, Code::Keypad},
    {Gate::ServiceWindow, Code::MemoryGrid},
    {Gate::AutoTest, Code::Base},
    {Gate::MenuFrame, Code::Menu},
    {Gate::SquelchParameters, Code::SquelchParameter},
    {Gate::ResponseAndDeviation, Code::ResponseDeviation},
};

struct CodeRow {
  Code code;
  bool afterBase;  // the base code followed by the key's word
  const char* key;
};

constexpr CodeRow kCodes[] = {
    {Code::Base, false, "Base"},
    {Code::Keypad, true, "KeypadWord"},
    {Code::MemoryGrid, true, "MemoryGridWord"},
    {Code::Menu, true, "MenuWord"},
    {Code::SquelchParameter, false, "SquelchParameter"},
    {Code::ResponseDeviation, false, "ResponseDeviation"},
};

// Longer than anything the prompt takes, so a stored code is never cut into a shorter one.
constexpr int kValueSize = 1024;

QString setting(const char* key) {
  return modMain::ReadIniText(QStringLiteral("AccessCode"), QLatin1String(key), QString(),
                              kValueSize, gstrDefFile);
}

// The stored code, upper-cased; empty when it is not set.
QString storedCode(Code code) {
  for (const CodeRow& row : kCodes) {
    if (row.code != code) continue;
    const QString own = setting(row.key);
    if (own.isEmpty()) return {};
    if (!row.afterBase) return own.toUpper();
    const QString base = setting("Base");
    if (base.isEmpty()) return {};
    return (base + own).toUpper();
  }
  return {};
}

}  // namespace

Code CodeOf(Gate gate) {
  for (const GateRow& row : kGates)
    if (row.gate == gate) return row.code;
  return Code::Base;  // every gate has its row
}

bool Matches(Gate gate, const QString& typed) {
  const QString code = storedCode(CodeOf(gate));
  return !code.isEmpty() && typed == code;
}

}  // namespace accessgate
