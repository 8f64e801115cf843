/*
 * Keeps each translatable text as a dynamic property on its own object, holding the context and
 * the Greek sources, so that retranslate can walk an object tree and apply every text again after
 * a language switch. remember stores the parts and shows them at once. show reads each slot's
 * property, translates each source under the context, and apply hands the result to the matching
 * Qt setter. Texts built from parts register a LanguageFollower child, and retranslate runs its
 * callback only after all stored texts have switched.
 */
#include "gui/translated.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

namespace emu::gui {

namespace {

// The context and sources live on the object itself, one property for each place a text
// goes, so a switch finds them all.
enum class Slot { text, title, tooltip, label, window_title, headers };

// The property names are the only link between remember and show. A Slot missing from this table
// has its texts neither stored nor found again.
constexpr struct {
  Slot slot;
  const char* property;
} kSlots[] = {{Slot::text, "emu8088_text"},
              {Slot::title, "emu8088_title"},
              {Slot::tooltip, "emu8088_tooltip"},
              {Slot::label, "emu8088_label"},
              {Slot::window_title, "emu8088_window_title"},
              {Slot::headers, "emu8088_headers"}};

// A linear search over the table. Every Slot value has an entry, so callers get a property name.
const char* property_of(Slot slot) {
  for (const auto& s : kSlots)
    if (s.slot == slot) return s.property;
  return nullptr;
}

// Runs a text made of parts again after a switch.
class LanguageFollower : public QObject {
 public:
  // Parented to owner, so Qt deletes it along with the owner, and findChildren on any ancestor
  // finds it.
  LanguageFollower(QObject* owner, std::function<void()> show_texts)
      : QObject(owner), show_texts_(std::move(show_texts)) {}
  void show() const { show_texts_(); }

 private:
  std::function<void()> show_texts_;
};

// Only headers use the whole list. Other slots take the first text, and QStringList::value gives
// an empty string when the list is empty. An object that is not the type a slot expects is left
// unchanged.
void apply(QObject* object, Slot slot, const QStringList& texts) {
  const QString text = texts.value(0);
  switch (slot) {
    case Slot::text:
      if (auto* action = qobject_cast<QAction*>(object)) action->setText(text);
      if (auto* button = qobject_cast<QAbstractButton*>(object)) button->setText(text);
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
    case Slot::headers:
      if (auto* tree = qobject_cast<QTreeWidget*>(object)) tree->setHeaderLabels(texts);
      break;
  }
}

// The stored list holds the context in element 0 and one source in each element after it. For
// example, {"Workspace", "Πρόγραμμα"} yields one translated text. A property cleared to an invalid
// QVariant is skipped.
void show(QObject* object) {
  for (const auto& s : kSlots) {
    const QVariant stored = object->property(s.property);
    if (!stored.isValid()) continue;
    const QByteArrayList parts = stored.value<QByteArrayList>();
    QStringList texts;
    for (qsizetype i = 1; i < parts.size(); ++i)
      texts << QCoreApplication::translate(parts[0].constData(), parts[i].constData());
    apply(object, s.slot, texts);
  }
}

void remember(QObject* object, Slot slot, const char* context,
              std::initializer_list<const char*> sources) {
  // The context goes first, which is the layout show expects.
  QByteArrayList parts{QByteArray(context)};
  for (const char* source : sources) parts << QByteArray(source);
  object->setProperty(property_of(slot), QVariant::fromValue(parts));
  // Shows the text in the current language straight away, not only after the next switch.
  show(object);
}

}  // namespace

void set_translated_text(QAction* action, const char* context, const char* source) {
  remember(action, Slot::text, context, {source});
}

void set_translated_text(QAbstractButton* button, const char* context, const char* source) {
  remember(button, Slot::text, context, {source});
}

void set_translated_title(QMenu* menu, const char* context, const char* source) {
  remember(menu, Slot::title, context, {source});
}

void set_translated_tooltip(QWidget* widget, const char* context, const char* source) {
  remember(widget, Slot::tooltip, context, {source});
}

void set_translated_label(QLabel* label, const char* context, const char* source) {
  remember(label, Slot::label, context, {source});
}

void set_translated_window_title(QWidget* window, const char* context, const char* source) {
  remember(window, Slot::window_title, context, {source});
}

void set_translated_headers(QTreeWidget* tree, const char* context,
                            std::initializer_list<const char*> sources) {
  remember(tree, Slot::headers, context, sources);
}

// Clearing the property as well keeps a later retranslate from bringing the tooltip back.
void clear_translated_tooltip(QWidget* widget) {
  widget->setProperty(property_of(Slot::tooltip), QVariant());
  widget->setToolTip(QString());
}

// The follower belongs to owner. Its callback runs once now and then on every retranslate that
// reaches owner.
void follow_language(QObject* owner, std::function<void()> show_texts) {
  (new LanguageFollower(owner, std::move(show_texts)))->show();
}

void retranslate(QObject* root) {
  // The list is recursive, the default for findChildren, and is taken once before any text
  // changes.
  const QList<QObject*> all = root->findChildren<QObject*>();
  show(root);
  for (QObject* child : all) show(child);
  // Texts made of parts read the others, so they come last.
  for (QObject* child : all)
    if (auto* follower = dynamic_cast<LanguageFollower*>(child)) follower->show();
}

}  // namespace emu::gui
