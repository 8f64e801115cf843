#pragma once
// Window texts that follow the language menu. Each text is given once, as its Greek
// source marked for Qt's translation tools (QT_TRANSLATE_NOOP(context, text)); it is shown
// in the current language now and again after each switch (retranslate).

class QAction;
class QLabel;
class QMenu;
class QObject;
class QWidget;

namespace emu::gui {

void set_translated_text(QAction* action, const char* context, const char* source);
void set_translated_title(QMenu* menu, const char* context, const char* source);
void set_translated_tooltip(QWidget* widget, const char* context, const char* source);
void set_translated_label(QLabel* label, const char* context, const char* source);
void set_translated_window_title(QWidget* window, const char* context, const char* source);

// Shows every text set above under `root` (and `root` itself) in the current language.
void retranslate(QObject* root);

}  // namespace emu::gui
