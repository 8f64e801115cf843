#pragma once
// Window texts that follow the language menu. Each text is given once, as its Greek
// source marked for Qt's translation tools (QT_TRANSLATE_NOOP(context, text)); it is shown
// in the current language now and again after each switch (retranslate).

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QObject;
class QTreeWidget;
class QWidget;

namespace emu::gui {

void set_translated_text(QAction* action, const char* context, const char* source);
void set_translated_text(QAbstractButton* button, const char* context, const char* source);
void set_translated_title(QMenu* menu, const char* context, const char* source);
void set_translated_tooltip(QWidget* widget, const char* context, const char* source);
void set_translated_label(QLabel* label, const char* context, const char* source);
// Also a dock's title.
void set_translated_window_title(QWidget* window, const char* context, const char* source);
void set_translated_headers(QTreeWidget* tree, const char* context,
                            std::initializer_list<const char*> sources);

// The widget has no tooltip from now on, in either language.
void clear_translated_tooltip(QWidget* widget);

// For texts put together from parts: `show_texts` runs now and after each switch, once
// every text set above is in the new language. It lives as long as `owner`.
void follow_language(QObject* owner, std::function<void()> show_texts);

// Shows every text set above under `root` (and `root` itself) in the current language.
void retranslate(QObject* root);

}  // namespace emu::gui
