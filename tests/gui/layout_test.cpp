// The window as a class sees it: fields hold their widest text, the figure fills the
// window at any size with every field in its place, zoom and full screen, themes whose
// highlight shows without colour, the editors' frames whole at every pixel ratio. Run at
// scale factors 1, 1.5 and 2.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStyleOptionFrame>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "fit_checks.h"
#include "gui/datapath_view.h"
#include "gui/drawings.h"
#include "gui/look.h"
#include "gui/memory_dialog.h"
#include "gui/presentation.h"
#include "gui/program_editor.h"
#include "gui/scene_area.h"
#include "machine/alu_marks.h"
#include "memory/form3.h"
#include "scene/scene.h"
#include "window_fixture.h"

namespace emu::gui::testing {

namespace {

const scene::Label& caption(std::string_view text) {
  for (const scene::Label& label : scene::captions())
    if (label.text == text) return label;
  qFatal("no caption");
}

// Where a scene point lies in the view.
QPointF in_view(const DatapathView& view, QPointF scene_point) {
  return view.origin() + scene_point * view.scale();
}

// The window is framed, and brought inside the screen, this long after it shows.
constexpr int kFramed = 300;

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void fields_hold_their_widest_text_at_every_zoom() {
    Program program;
    MainWindow& w = *program.window;
    for (double zoom : {1.0, 0.6, 1.8}) {
      w.presentation()->set_zoom(zoom);
      settle();
      for (const scene::Field& place : scene::fields()) {
        FieldEdit* edit = w.field(place.id);
        QFont bold = edit->font();
        bold.setBold(true);
        const QString widest(widest_digits(place.id), QLatin1Char('0'));
        QVERIFY2(
            QFontMetricsF(bold).horizontalAdvance(widest) <= text_room(*edit),
            qPrintable(QStringLiteral("%1 at zoom %2").arg(field_name(place.id).data()).arg(zoom)));
      }
      QLabel& label = *w.label1();
      QVERIFY(QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("0.201")) <=
              label.contentsRect().width());
    }
  }

  void the_memory_window_grows_with_the_figure() {
    Program program;
    MainWindow& w = *program.window;
    QTest::qWait(kFramed);
    w.resize(2400, 1350);
    settle();
    const qreal scale = w.datapath()->scale();
    QVERIFY2(scale > 1.4,
             qPrintable(QStringLiteral("%1 in %2x%3").arg(scale).arg(w.width()).arg(w.height())));
    int grid_pixels = 0;
    qreal fits_screen = 0;
    bool characters_fit = false;
    when_modal_opens([&](QDialog* dialog) {
      MemoryGrid* grid = static_cast<MemoryDialog*>(dialog)->grid();
      fits_screen = static_cast<MemoryDialog*>(dialog)->scale_to_fit();
      grid_pixels = grid->font().pixelSize();
      const QString row = grid->item(1, kCharColumn)->text();
      characters_fit = QFontMetrics(grid->item(1, kCharColumn)->font()).horizontalAdvance(row) <
                           grid->columnWidth(kCharColumn) &&
                       grid->geometry().right() < dialog->width();
      dialog->reject();
    });
    QTest::mouseClick(w.memory_picture(), Qt::LeftButton);
    // As the figure, unless the screen is too small for that.
    QCOMPARE(grid_pixels, int(std::lround(13 * std::min(scale, fits_screen))));
    QVERIFY(characters_fit);
  }

  void the_speed_captions_fit_their_places() {
    for (std::string_view text : {"διάρκεια βήματος:", "sec"}) {
      const scene::Label& label = caption(text);
      const QRectF room = to_qrectf(label.rect);
      const QRectF used = caption_box(room, QString::fromUtf8(text.data(), text.size()),
                                      label.pixels, label.bold, Qt::AlignLeft | Qt::AlignVCenter);
      QVERIFY(room.contains(used));
    }
  }

  void arrow_keys_move_the_speed_a_tenth_of_a_second() {
    Program program;
    QSlider& slider = *program.window->track_bar();
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Left);
    QCOMPARE(slider.value(), 1900);
    QCOMPARE(program.window->label1()->text(), QStringLiteral("1.9"));
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(slider.value(), 2000);  // the top of the range
  }

  // The figure fills the window at any size, keeping its proportions, and every field
  // and picture stays inside it, in the same relative place.
  void resizing_keeps_every_field_and_picture_in_place() {
    Program program;
    MainWindow& w = *program.window;
    const DatapathView& view = *w.datapath();
    for (QSize size : {QSize(640, 500), QSize(1280, 800), QSize(2560, 1440), QSize(900, 1400)}) {
      w.resize(size);
      settle();
      const QSizeF figure = QSizeF(scene::kBounds.width, scene::kBounds.height) * view.scale();
      // Fills the width or the height, with nothing cut off (the program's column beside it
      // rounds its letters to whole pixels, so a little of the width may stay free).
      QVERIFY2(figure.width() >= view.width() * 0.96 || qAbs(figure.height() - view.height()) <= 1,
               qPrintable(QStringLiteral("%1x%2 in %3x%4 at %5x%6")
                              .arg(figure.width())
                              .arg(figure.height())
                              .arg(view.width())
                              .arg(view.height())
                              .arg(w.width())
                              .arg(w.height())));
      QVERIFY(figure.width() <= view.width() + 1 && figure.height() <= view.height() + 1);
      QVERIFY(w.scene_area()->viewport()->rect().contains(view.geometry()));
      for (const scene::Field& place : scene::fields()) {
        const QRect geometry = w.field(place.id)->geometry();
        QVERIFY(view.rect().contains(geometry));
        const QRectF expected(in_view(view, to_qrectf(place.rect).topLeft()),
                              to_qrectf(place.rect).size() * view.scale());
        QVERIFY2(qAbs(geometry.center().x() - expected.center().x()) <= 1.5 &&
                     qAbs(geometry.center().y() - expected.center().y()) <= 1.5 &&
                     qAbs(geometry.width() - expected.width()) <= 1.5,
                 field_name(place.id).data());
      }
      for (const scene::Picture& picture : scene::pictures())
        QVERIFY2(view.rect().contains(view.map(picture.rect)), picture_name(picture.id).data());
      for (QWidget* control :
           std::initializer_list<QWidget*>{w.memo1(), w.memo2(), w.step_picture(), w.run_picture(),
                                           w.memory_picture(), w.track_bar(), w.label1()})
        QVERIFY2(view.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
  }

  void zoom_keys_grow_and_shrink_the_figure() {
    Program program;
    MainWindow& w = *program.window;
    settle();
    const qreal fit = w.datapath()->scale();
    const qreal editor_font = w.memo1()->font().pixelSize();
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    settle();
    // The window relays itself out once its new size has arrived, which on a loaded
    // machine can take more than one turn of the event loop.
    QTRY_VERIFY(w.datapath()->scale() > fit * 1.05);
    QTRY_VERIFY(w.memo1()->font().pixelSize() > editor_font);
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(w.datapath()->scale(), fit);
    QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_VERIFY(w.datapath()->scale() < fit * 0.95);
    QTRY_VERIFY(w.memo1()->font().pixelSize() < editor_font);
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(w.isFullScreen());
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(!w.isFullScreen());
  }

  // In every theme a highlighted picture differs from its normal look in grey levels
  // alone, over much of its area: a projector that washes colour out still shows it.
  void the_highlight_shows_without_colour() {
    for (const scene::Theme& theme : scene::themes()) {
      for (PictureId id : {PictureId::im_ax, PictureId::im_esoterikos_data, PictureId::im_to_ax,
                           PictureId::im_alu}) {
        const scene::Picture& picture = scene::picture(id);
        const auto grey = [&](bool lit) {
          QImage image(picture.rect.width, picture.rect.height, QImage::Format_RGB32);
          image.fill(to_qcolor(theme.background));
          QPainter painter(&image);
          painter.setRenderHint(QPainter::Antialiasing);
          painter.translate(-picture.rect.x, -picture.rect.y);
          paint_picture(painter, picture, lit, theme);
          painter.end();
          return image.convertToFormat(QImage::Format_Grayscale8);
        };
        const QImage normal = grey(false), lit = grey(true);
        int differing = 0, drawn = 0;
        QImage blank(1, 1, QImage::Format_RGB32);
        blank.fill(to_qcolor(theme.background));
        const int background = qGray(blank.convertToFormat(QImage::Format_Grayscale8).pixel(0, 0));
        for (int y = 0; y < normal.height(); ++y)
          for (int x = 0; x < normal.width(); ++x) {
            const int a = qGray(normal.pixel(x, y)), b = qGray(lit.pixel(x, y));
            if (a != background || b != background) ++drawn;
            if (qAbs(a - b) >= 40) ++differing;
          }
        QVERIFY2(
            differing * 4 >= drawn,
            qPrintable(
                QStringLiteral("%1 in %2").arg(picture_name(id).data()).arg(theme.name.data())));
      }
    }
  }

  // The marks beside + and − share one place: unlit, a mark draws nothing; lit, each
  // shows its own symbol, dark on the amber, in every theme.
  void each_alu_mark_shows_its_own_symbol() {
    for (const scene::Theme& theme : scene::themes()) {
      std::vector<std::pair<std::string_view, QImage>> drawn;
      for (const AluMark& mark : kAluMarks) {
        if (!mark.only_lit) continue;
        const scene::Picture& picture = scene::picture(mark.picture);
        const auto grey = [&](bool lit) {
          // Four pixels a scene unit, as a projector's large window draws it.
          QImage image(picture.rect.width * 4, picture.rect.height * 4, QImage::Format_RGB32);
          image.fill(to_qcolor(theme.background));
          QPainter painter(&image);
          painter.setRenderHint(QPainter::Antialiasing);
          painter.scale(4, 4);
          painter.translate(-picture.rect.x, -picture.rect.y);
          paint_picture(painter, picture, lit, theme);
          painter.end();
          return image.convertToFormat(QImage::Format_Grayscale8);
        };
        const QImage unlit = grey(false);
        const int background = qGray(unlit.pixel(0, 0));
        for (int y = 0; y < unlit.height(); ++y)
          for (int x = 0; x < unlit.width(); ++x)
            QVERIFY2(qGray(unlit.pixel(x, y)) == background, mark.symbol.data());
        const QImage lit = grey(true);
        // The symbol's ink at the mark's centre stands out from the fill around it.
        const int fill = qGray(to_qcolor(theme.lit).rgb());
        int ink = 0;
        for (int y = lit.height() / 4; y < lit.height() * 3 / 4; ++y)
          for (int x = lit.width() / 4; x < lit.width() * 3 / 4; ++x)
            if (qAbs(qGray(lit.pixel(x, y)) - fill) >= 100) ++ink;
        QVERIFY2(ink >= 20, qPrintable(QStringLiteral("%1 in %2: %3 pixels of ink")
                                           .arg(QString::fromUtf8(mark.symbol.data(),
                                                                  qsizetype(mark.symbol.size())))
                                           .arg(theme.name.data())
                                           .arg(ink)));
        drawn.emplace_back(mark.symbol, lit);
      }
      for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
          int differing = 0;
          const QImage &a = drawn[i].second, &b = drawn[j].second;
          for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
              if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= 60) ++differing;
          QVERIFY2(differing >= 20, qPrintable(QString::fromUtf8(drawn[i].first.data()) + " " +
                                               QString::fromUtf8(drawn[j].first.data())));
        }
    }
  }

  // The first frame after a change of look is drawn straight to the window, the later
  // ones from the kept surface with the highlights drawn over it: both show the same.
  void the_first_frame_and_the_later_ones_agree() {
    Program program;
    MainWindow& w = *program.window;
    DatapathView& view = *w.datapath();
    for (PictureId id : {PictureId::im_ax, PictureId::im_to_ax})
      program.emu.machine.form1.picture(id).highlighted = true;
    program.emu.machine.form1.field(FieldId::carry).font = Colour::red;
    w.refresh();
    QVERIFY(view.highlighted(PictureId::im_ax) && view.marked(FieldId::carry));
    const QRect places[] = {view.map(scene::picture(PictureId::im_ax).rect),
                            view.map(scene::picture(PictureId::im_to_ax).rect),
                            view.map(scene::picture(PictureId::im_cx).rect),
                            view.map(scene::field(FieldId::carry).rect).adjusted(-4, -4, 4, 4)};
    for (const char* theme : {"dark", "light"}) {
      w.presentation()->set_theme(QString::fromLatin1(theme));
      const QImage first = view.grab().toImage();
      const QImage later = view.grab().toImage();
      const qreal dpr = first.devicePixelRatio();
      for (const QRect& place : places) {
        const QRect pixels =
            QRectF(QPointF(place.topLeft()) * dpr, QSizeF(place.size()) * dpr).toAlignedRect() &
            first.rect();
        int differing = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
          for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qAbs(qGray(first.pixel(x, y)) - qGray(later.pixel(x, y))) >= 40) ++differing;
        // Only the soft edges of outlines may differ.
        QVERIFY2(differing * 10 < pixels.width() * pixels.height(), theme);
      }
    }
  }

  void themes_recolour_the_fields_and_a_changed_flag_is_marked() {
    Program program;
    MainWindow& w = *program.window;
    w.presentation()->set_theme(QStringLiteral("dark"));
    QCOMPARE(w.datapath()->theme().name, std::string_view("dark"));
    QCOMPARE(w.field(FieldId::e_a_h)->palette().color(QPalette::Base),
             to_qcolor(scene::theme("dark").field));
    QVERIFY(!w.datapath()->marked(FieldId::carry));
    program.emu.machine.form1.field(FieldId::carry).font = Colour::red;
    w.refresh();
    QVERIFY(w.datapath()->marked(FieldId::carry));
    program.emu.machine.form1.field(FieldId::carry).font = Colour::normal;
    w.refresh();
    QVERIFY(!w.datapath()->marked(FieldId::carry));
  }

  // With EMU8088_SCREENSHOT set, saves the window there (the pictures in docs/): the
  // moment MOV [0020],AL lights AX's arrow to the bus, after a subtraction changed the
  // flags. EMU8088_SCREENSHOT_SIZE (WxH) shows the window full screen at that size;
  // EMU8088_SCREENSHOT_THEME picks the theme; EMU8088_SCREENSHOT_PREDICT turns predict mode on.
  void screenshot() {
    const QString path = qEnvironmentVariable("EMU8088_SCREENSHOT");
    if (path.isEmpty()) QSKIP("EMU8088_SCREENSHOT not set");
    Program program;
    AlertCloser closer;
    MainWindow& w = *program.window;
    const QStringList size = qEnvironmentVariable("EMU8088_SCREENSHOT_SIZE").split('x');
    if (size.size() == 2) {
      w.showFullScreen();
      w.setGeometry(0, 0, size[0].toInt(), size[1].toInt());
    }
    if (qEnvironmentVariableIsSet("EMU8088_SCREENSHOT_THEME"))
      w.presentation()->set_theme(qEnvironmentVariable("EMU8088_SCREENSHOT_THEME"));
    w.findChild<QAction*>(QStringLiteral("New1"))->trigger();
    w.memo1()->setFocus();
    for (const char* line : {"MOV AL,[0010]", "SUB AL,5", "MOV [0020],AL"}) {
      QTest::keyClicks(w.memo1(), QString::fromLatin1(line));
      QTest::keyClick(w.memo1(), Qt::Key_Return);
    }
    w.track_bar()->setValue(201);
    if (qEnvironmentVariableIsSet("EMU8088_SCREENSHOT_PREDICT"))
      QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    settle();
    const auto storing_al = [&] {
      return program.emu.machine.form1.current_line == 2 &&
             w.datapath()->highlighted(PictureId::im_from_ax);
    };
    for (int i = 0; i < 2000 && !storing_al(); ++i) {
      if (w.timer1().isActive())
        w.timer1_tick();
      else
        QTest::mouseClick(w.step_picture(), Qt::LeftButton);
    }
    QVERIFY(storing_al());
    QVERIFY(w.grab().save(path));
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::LayoutTest)
#include "layout_test.moc"
