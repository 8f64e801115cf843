// The window on the screens a class uses: run at scale factors 1, 1.5 and 2 on screens of
// 1280x800, 1920x1080 and 2560x1440 (the offscreen platform given the screen and frame
// margins). The window and its dialogs lie wholly on the screen, frame included; every
// widget lies inside the window; no field, column or button shows less than its widest
// text; the figure is never drawn smaller than at scale 1; the editor shows twenty lines
// at every zoom; zoom grows the panels and the status line with the figure.

#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "fit_checks.h"
#include "gui/code_column.h"
#include "gui/datapath_view.h"
#include "gui/explanations.h"
#include "gui/memory_dialog.h"
#include "gui/narration_panel.h"
#include "gui/presentation.h"
#include "gui/program_view.h"
#include "gui/run_controls.h"
#include "gui/scene_area.h"
#include "gui/workspace.h"
#include "window_fixture.h"

namespace emu::gui::testing {

namespace {

// Device pixels a scene unit of the figure, for a window placed as the program places it.
qreal figure_device_scale(MainWindow& w) { return w.datapath()->scale() * w.devicePixelRatioF(); }

void place(Program& program) {
  Presentation::place_on_screen(*program.window);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

QString where(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

// The part of `widget` that shows: clipped by every ancestor up to the window.
QRect shown_part(const QWidget* widget) {
  QRect rect = widget->rect();
  for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
    rect.translate(w->pos());
    if (w->parentWidget()) rect &= w->parentWidget()->rect();
  }
  return rect;
}

int editor_lines_shown(MainWindow& w) {
  ProgramEditor* editor = w.memo1();
  const int shown = shown_part(editor->viewport()).height();
  return shown / QFontMetrics(editor->font()).lineSpacing();
}

// As the text is laid out: in fractions of a pixel, which a larger scale factor shows.
qreal text_width(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void the_window_fits_its_screen_frame_included() {
    Program program;
    place(program);
    MainWindow& w = *program.window;
    const QRect room = w.screen()->availableGeometry();
    QVERIFY2(room.contains(w.frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 in %5x%6")
                            .arg(w.frameGeometry().x())
                            .arg(w.frameGeometry().y())
                            .arg(w.frameGeometry().width())
                            .arg(w.frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(w.frameGeometry().left() >= 0 && w.frameGeometry().top() >= 0);
    QLabel* status = w.run_controls()->status_label();
    QVERIFY(w.statusBar()->isVisible());
    QVERIFY(w.rect().contains(QRect(w.statusBar()->mapTo(&w, QPoint()), w.statusBar()->size())));
    QVERIFY(status->isVisible());
  }

  void every_widget_lies_inside_the_window_and_shows_its_widest_text() {
    Program program;
    type_program(program, {"MOV WO[0200+BX],1234", "ADD AL,5"});
    place(program);
    MainWindow& w = *program.window;
    for (QWidget* child : w.findChildren<QWidget*>()) {
      if (!child->isVisibleTo(&w) || child->isWindow()) continue;
      const QRect in_window(child->mapTo(&w, QPoint()), child->size());
      QVERIFY2(w.rect().contains(in_window),
               qPrintable(QStringLiteral("%1 in %2 at %3,%4 %5x%6")
                              .arg(where(child), where(child->parentWidget()))
                              .arg(in_window.x())
                              .arg(in_window.y())
                              .arg(in_window.width())
                              .arg(in_window.height())));
      // Nothing the user reads is cut by the area around it.
      QVERIFY2(shown_part(child).size() == child->size() ||
                   child->parentWidget() == w.scene_area()->viewport(),
               qPrintable(where(child)));
    }
    for (const scene::Field& place : scene::fields()) {
      FieldEdit* edit = w.field(place.id);
      QFont bold = edit->font();
      bold.setBold(true);
      const qreal needs = text_width(bold, QString(widest_digits(place.id), QLatin1Char('0')));
      QVERIFY2(needs <= text_room(*edit), qPrintable(QStringLiteral("%1: %2 in %3")
                                                         .arg(field_name(place.id).data())
                                                         .arg(needs)
                                                         .arg(text_room(*edit))));
    }
    ProgramView& view = *w.program_view();
    QVERIFY(text_width(view.addresses()->font(), QStringLiteral("0000")) <
            view.addresses()->viewport()->width());
    QVERIFY(text_width(view.code()->font(), QStringLiteral("C7 87 00 02 34 12")) <
            view.code()->viewport()->width());
    const qreal widest = text_width(w.memo1()->font(), QStringLiteral("MOV WO[0200+BX],1234"));
    QVERIFY2(
        widest < w.memo1()->viewport()->width(),
        qPrintable(QStringLiteral("%1 in %2").arg(widest).arg(w.memo1()->viewport()->width())));
    for (QToolButton* button : w.datapath()->findChildren<QToolButton*>())
      QVERIFY2(text_width(button->font(), button->text()) < button->width(),
               qPrintable(where(button)));
    QVERIFY(text_width(w.label1()->font(), QStringLiteral("0.2")) <= w.label1()->width());
    QVERIFY2(editor_lines_shown(w) >= SceneArea::kEditorLines,
             qPrintable(QString::number(editor_lines_shown(w))));
  }

  // The figure at this scale factor is at least as large, in device pixels, as the same
  // screen shows it at scale factor 1 (within the pixels the larger menus and status line
  // take from the height).
  void the_figure_never_shrinks_as_the_scale_grows() {
    Program program;
    place(program);
    MainWindow& w = *program.window;
    const qreal here = figure_device_scale(w);
    if (qEnvironmentVariableIsSet("EMU8088_PRINT_FIGURE_SCALE")) {
      std::printf("figure %f\n", here);
      return;
    }
    if (w.devicePixelRatioF() == 1) return;
    QProcess at_one;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    env.insert(QStringLiteral("EMU8088_PRINT_FIGURE_SCALE"), QStringLiteral("1"));
    at_one.setProcessEnvironment(env);
    at_one.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("the_figure_never_shrinks_as_the_scale_grows")});
    QVERIFY(at_one.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(at_one.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("figure "));
    QVERIFY2(at >= 0, qPrintable(out));
    const qreal reference = out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).toDouble();
    QVERIFY2(here >= reference * 0.95,
             qPrintable(QStringLiteral("%1 against %2 at scale 1").arg(here).arg(reference)));
    const bool short_screen = w.screen()->availableGeometry().height() < 500;
    if (short_screen) QVERIFY(w.workspace()->folded());
  }

  void zoom_grows_the_whole_window_and_keeps_twenty_editor_lines() {
    Program program;
    type_program(program, {"MOV AL,5"});
    place(program);
    MainWindow& w = *program.window;
    const int editor = w.memo1()->font().pixelSize();
    const int status = w.run_controls()->status_label()->font().pixelSize();
    const qreal figure = w.datapath()->scale();
    const qreal menu = w.menuBar()->font().pointSizeF();
    for (int i = 0; i < 12; ++i) {
      QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
      QCoreApplication::processEvents();
      QVERIFY2(editor_lines_shown(w) >= SceneArea::kEditorLines,
               qPrintable(QStringLiteral("%1 lines at zoom %2")
                              .arg(editor_lines_shown(w))
                              .arg(w.presentation()->zoom())));
      QVERIFY(w.statusBar()->isVisible());
    }
    QVERIFY(w.presentation()->zoom() > 1.05);
    QVERIFY(w.datapath()->scale() > figure);
    QVERIFY(w.memo1()->font().pixelSize() > editor);
    QVERIFY(w.run_controls()->status_label()->font().pixelSize() > status);
    QVERIFY(w.menuBar()->font().pointSizeF() > menu);
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(w.memo1()->font().pixelSize(), editor);
  }

  void the_memory_window_and_the_help_fit_the_screen() {
    Program program;
    place(program);
    MainWindow& w = *program.window;
    const QRect room = w.screen()->availableGeometry();
    bool fits = false;
    when_modal_opens([&](QDialog* dialog) { fits = room.contains(dialog->frameGeometry()); });
    QTest::mouseClick(w.memory_picture(), Qt::LeftButton);
    QVERIFY(fits);
    fits = false;
    QTimer::singleShot(50, [&] {
      QWidget* help = QApplication::activeModalWidget();
      if (help == nullptr) return;
      fits = room.contains(help->frameGeometry());
      static_cast<QDialog*>(help)->reject();
    });
    w.explanations()->show_help();
    QVERIFY(fits);
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::ScreenFitTest)
#include "screen_fit_test.moc"
