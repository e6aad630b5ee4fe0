#pragma once
// The UI text table (SoftFaceTable.cpp): one row per entry that carries a text, holding the
// entry's text in each of the three languages, so every language has the same entries.
#include <span>

namespace modSoftFace {

struct SoftFaceRow {
  int index;
  const char* simplified;   // language 1
  const char* traditional;  // language 2
  const char* english;      // language 3
};

std::span<const SoftFaceRow> SoftFaceRows();

}  // namespace modSoftFace
