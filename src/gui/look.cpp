/*
 * Builds the program's fonts by pixel size: sans asks for DejaVu Sans, while mono prefers DejaVu
 * Sans Mono and falls back to the system's fixed-width family.
 */
#include "gui/look.h"

#include <QFontDatabase>

namespace emu::gui::look {

QFont sans(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont mono(int pixels, bool bold) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setFamilies({QStringLiteral("DejaVu Sans Mono"), font.family()});
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace emu::gui::look
