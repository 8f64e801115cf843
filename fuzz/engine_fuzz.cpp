// The engine on random valid programs: lines built from fuzz bytes go through the line
// assembler (refused ones are simply erased), registers, flags and memory get random
// contents, and the step handler runs up to a bound. Whatever runs, every register and
// memory cell holds hex text of its width, flags stay "0" or "1", addresses keep four
// digits, memory keeps its 65536 cells, and no conversion error reaches the error box
// (a division by zero or overflow is the program's own, and allowed).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "emulator/emulator.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "emulator/register_handlers.h"
#include "engine/sequencer.h"
#include "support/fuzz_check.h"
#include "support/program_lines.h"
#include "support/recording_host.h"
#include "support/reuse.h"
#include "support/state_invariants.h"

namespace {

using namespace emu;

constexpr int kMaxLines = 24;
constexpr int kMaxSteps = 3000;

void type_program(Emulator& emu, FuzzedDataProvider& in) {
  run_handler(emu, [&] { new_program(emu); });
  const int lines = in.ConsumeIntegralInRange(1, kMaxLines);
  for (int i = 0; i < lines && in.remaining_bytes() > 0; ++i) {
    const std::string line = fuzz::program_line(in, emu.machine.form1.Memo2.lines);
    for (unsigned char c : line) run_handler(emu, [&] { editor_type(emu, c); });
    run_handler(emu, [&] { editor_enter(emu); });
  }
}

void fill_machine(Emulator& emu, FuzzedDataProvider& in) {
  TForm1& f = emu.machine.form1;
  for (std::size_t i = 0; i < kRegisterFields.size(); ++i) {
    if (!in.ConsumeBool()) continue;
    f.set(kRegisterFields[i], fuzz::hex_digits(in, i < 8 ? 2 : 4));
    run_handler(emu, [&] { register_exit(emu, kRegisterFields[i]); });
  }
  for (FieldId flag : kArithmeticFlags) f.set(flag, in.ConsumeBool() ? "1" : "0");
  // Memory near the addresses programs use, at the top where addresses wrap, anywhere.
  const int cells = in.ConsumeIntegralInRange(0, 64);
  for (int i = 0; i < cells; ++i) {
    int address = 0;
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0:
        address = in.ConsumeIntegralInRange(0, 0x3FF);
        break;
      case 1:
        address = in.ConsumeIntegralInRange(0xFFF0, 0xFFFF);
        break;
      default:
        address = in.ConsumeIntegralInRange(0, kMemorySize - 1);
        break;
    }
    std::string byte = fuzz::hex_digits(in, 2);
    if (byte.size() == 1) byte = "0" + byte;
    emu.machine.form3.memory_cells.set(address, byte);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  test::RecordingHost& host = fuzz::fresh_host();
  Emulator emu = fuzz::started_emulator();

  const int steps = in.ConsumeIntegralInRange(1, kMaxSteps);
  type_program(emu, in);
  fill_machine(emu, in);
  EMU_FUZZ_CHECK(host.errors.empty(),
                 "typing the program raised the error box: " + host.last_error());

  for (int i = 0; i < steps; ++i) {
    in.ConsumeBool();  // once chose the caller, which makes no difference to a call
    run_handler(emu, [&] { step_handler(emu); });
    // A division by zero or a quotient too wide is the one error box a valid program meets.
    if (!host.errors.empty() && host.last_error() == message_text(MessageKey::divide_error, emu.machine.form1.language))
      host.errors.clear();
    EMU_FUZZ_CHECK(host.errors.empty(),
                   "step " + std::to_string(i + 1) + " raised the error box: " + host.last_error());
    fuzz::check_fields(emu.machine.form1);
  }
  fuzz::check_state(emu, {.one_digit_cells = true});
  return 0;
}
