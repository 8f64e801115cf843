// The desktop program's own cost on the tick path: the core's handler, the refresh that
// copies what changed onto the widgets, and the repaint of the swapped pictures.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>

#include "animation/player.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "gui/clickable_picture.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"

namespace {

struct Desktop {
  emu::Emulator emu;
  emu::gui::QtHost host{emu};
  std::unique_ptr<emu::gui::MainWindow> window;

  Desktop() {
    emu::start_up(emu, host);
    window = std::make_unique<emu::gui::MainWindow>(emu, host);
    window->show();
    QApplication::processEvents();
  }
};

void BM_Timer1TickWithRepaint(benchmark::State& state) {
  Desktop desktop;
  emu::TForm1& form = desktop.emu.machine.form1;
  for (auto _ : state) {
    if (!form.Timer1.enabled()) {
      emu::start_animation(form, emu::AnimationId::mar1);
      form.Timer1.set_enabled(true);
    }
    desktop.window->timer1_tick();
    QApplication::processEvents();  // paints the swapped pictures
  }
}
BENCHMARK(BM_Timer1TickWithRepaint)->Unit(benchmark::kMicrosecond);

// At the window's natural size, and filling a 2560x1440 screen.
void BM_StepClickWithRepaint(benchmark::State& state) {
  Desktop desktop;
  if (state.range(0) > 0) desktop.window->resize(2560, 1440);
  QApplication::processEvents();
  emu::new_program(desktop.emu);
  for (const char* line : {"ADD AX,BX", "JMP 0100"}) {
    for (const char* c = line; *c; ++c) emu::editor_type(desktop.emu, static_cast<char32_t>(*c));
    emu::editor_enter(desktop.emu);
  }
  desktop.window->refresh();
  for (auto _ : state) {
    emit desktop.window->step_picture()->clicked();
    QApplication::processEvents();  // paints the changed fields and pictures
  }
}
BENCHMARK(BM_StepClickWithRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RefreshWithNothingChanged(benchmark::State& state) {
  Desktop desktop;
  for (auto _ : state) desktop.window->refresh();
}
BENCHMARK(BM_RefreshWithNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
