#include "gui/translated.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace emu::gui {

namespace {

enum class Slot { text, title, tooltip, window_title, label };

// The source and where it goes live on the object itself, so a switch finds them all.
constexpr const char* kContext = "emu8088_context";
constexpr const char* kSource = "emu8088_source";
constexpr const char* kSlot = "emu8088_slot";

void show(QObject* object) {
  const QVariant source = object->property(kSource);
  if (!source.isValid()) return;
  const QByteArray context = object->property(kContext).toByteArray();
  const QString text =
      QCoreApplication::translate(context.constData(), source.toByteArray().constData());
  switch (static_cast<Slot>(object->property(kSlot).toInt())) {
    case Slot::text:
      if (auto* action = qobject_cast<QAction*>(object)) action->setText(text);
      break;
    case Slot::title:
      if (auto* menu = qobject_cast<QMenu*>(object)) menu->setTitle(text);
      break;
    case Slot::tooltip:
      if (auto* widget = qobject_cast<QWidget*>(object)) widget->setToolTip(text);
      break;
    case Slot::label:
      if (auto* label = qobject_cast<QLabel*>(object)) label->setText(text);
      break;
    case Slot::window_title:
      if (auto* widget = qobject_cast<QWidget*>(object)) widget->setWindowTitle(text);
      break;
  }
}

void remember(QObject* object, const char* context, const char* source, Slot slot) {
  object->setProperty(kContext, QByteArray(context));
  object->setProperty(kSource, QByteArray(source));
  object->setProperty(kSlot, static_cast<int>(slot));
  show(object);
}

}  // namespace

void set_translated_text(QAction* action, const char* context, const char* source) {
  remember(action, context, source, Slot::text);
}

void set_translated_title(QMenu* menu, const char* context, const char* source) {
  remember(menu, context, source, Slot::title);
}

void set_translated_tooltip(QWidget* widget, const char* context, const char* source) {
  remember(widget, context, source, Slot::tooltip);
}

void set_translated_label(QLabel* label, const char* context, const char* source) {
  remember(label, context, source, Slot::label);
}

void set_translated_window_title(QWidget* window, const char* context, const char* source) {
  remember(window, context, source, Slot::window_title);
}

void retranslate(QObject* root) {
  show(root);
  for (QObject* child : root->findChildren<QObject*>()) show(child);
}

}  // namespace emu::gui
