// Random programs mixing every instruction the assembler takes (jumps forward only) run
// through the engine, one call of the step handler at a time, and through the
// instruction-level model: both must end with the same registers, six flags and memory. A
// division the model refuses must end the engine's run with the error box at that
// instruction, with nothing of it written.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "machine/instruction_forms.h"
#include "machine/registers.h"
#include "support/model_8088.h"
#include "support/program_generator.h"

namespace emu::test {
namespace {

using model::Instruction;
using model::Machine;
using model::Outcome;

constexpr int kProgramLength = 24;

struct Line {
  Instruction instruction;
  std::string text;
  std::uint16_t address;
  std::uint16_t next;
};

class RandomPrograms : public EngineTest {
 protected:
  // Puts the model's seed state into the window's fields and memory.
  void seed_engine(const Machine& m) {
    for (int r = 0; r < 8; ++r)
      write_register(f(), *find_register(model::kWordNames[static_cast<std::size_t>(r)]),
                     model::hex(m.regs[static_cast<std::size_t>(r)], 4));
    const model::Flags& fl = m.flags;
    const std::pair<FieldId, bool> flags[] = {
        {FieldId::carry, fl.carry}, {FieldId::parity, fl.parity}, {FieldId::auxiliary, fl.auxiliary},
        {FieldId::zero, fl.zero},   {FieldId::sign, fl.sign},     {FieldId::overflow, fl.overflow}};
    for (const auto& [id, on] : flags) f().set(id, on ? "1" : "0");
    for (int a = 0; a < model::kDataSize; ++a)
      cell(a) = model::hex(m.memory[static_cast<std::size_t>(a)], 2);
  }

  // The engine's state read back into a model machine.
  Machine engine_state() {
    Machine m;
    for (int r = 0; r < 8; ++r)
      m.regs[static_cast<std::size_t>(r)] = static_cast<std::uint16_t>(
          to_int(read_register(f(), *find_register(model::kWordNames[static_cast<std::size_t>(r)]))));
    m.flags = {text(FieldId::carry) == "1", text(FieldId::parity) == "1",
               text(FieldId::auxiliary) == "1", text(FieldId::zero) == "1",
               text(FieldId::sign) == "1", text(FieldId::overflow) == "1"};
    for (int a = 0; a < 0x10000; ++a)
      m.memory[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(to_int(cell(a)));
    return m;
  }

  std::vector<Line> make_program(model::ProgramGenerator& gen) {
    std::vector<Line> lines;
    std::uint16_t address = 0x0100;
    for (int i = 0; i < kProgramLength; ++i) {
      Line line{gen.instruction(), {}, address, 0};
      // A jump aims at itself until the lines after it have addresses.
      if (line.instruction.a.kind == model::Kind::target) line.instruction.a.value = address;
      line.text = model::line_text(line.instruction);
      const Classified c = classify_line(line.text, address);
      EXPECT_EQ(c.verdict, Verdict::accepted) << line.text;
      if (c.verdict != Verdict::accepted) continue;
      line.next = static_cast<std::uint16_t>(address + c.length);
      address = line.next;
      lines.push_back(line);
    }
    // A jump's target is the instruction after the next one (or the end); its length does
    // not depend on the target.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      model::Operand& target = lines[i].instruction.a;
      if (target.kind != model::Kind::target) continue;
      target.value = i + 2 < lines.size() ? lines[i + 2].address : lines.back().next;
      lines[i].text = model::line_text(lines[i].instruction);
    }
    return lines;
  }

  void load_program(const std::vector<Line>& lines) {
    f().Memo1.lines.clear();
    f().Memo2.lines.clear();
    for (std::size_t r = 0; r < lines.size(); ++r) {
      f().Memo1.lines.push_back(lines[r].text);
      f().Memo2.lines.push_back(model::hex(lines[r].address, 4));
      f().instr_table[r] = classify_line(lines[r].text, lines[r].address).row;
    }
    f().Memo1.lines.push_back("");
    f().Memo2.lines.push_back(model::hex(lines.empty() ? 0x100 : lines.back().next, 4));
    index_addresses(f());
  }

  // Runs the engine to the end of the program or to an error box; the line of the box.
  std::optional<int> run_engine(int lines) {
    for (long calls = 0; calls < 2'000'000; ++calls) {
      if (f().micro_step == 0 && f().current_line >= lines) return std::nullopt;
      try {
        step_handler(emu);
      } catch (const ErrorBox&) {
        return f().current_line;
      }
    }
    ADD_FAILURE() << "the program did not end";
    return std::nullopt;
  }
};

std::string listing(const std::vector<Line>& lines) {
  std::ostringstream out;
  for (const Line& l : lines) out << "  " << model::hex(l.address, 4) << "  " << l.text << "\n";
  return out.str();
}

std::string differences(const Machine& engine, const Machine& expected) {
  std::ostringstream out;
  for (std::size_t r = 0; r < 8; ++r)
    if (engine.regs[r] != expected.regs[r])
      out << model::kWordNames[r] << " engine " << model::hex(engine.regs[r], 4) << " model "
          << model::hex(expected.regs[r], 4) << "\n";
  const auto flag = [&](const char* name, bool e, bool m) {
    if (e != m) out << name << " engine " << e << " model " << m << "\n";
  };
  flag("CF", engine.flags.carry, expected.flags.carry);
  flag("PF", engine.flags.parity, expected.flags.parity);
  flag("AF", engine.flags.auxiliary, expected.flags.auxiliary);
  flag("ZF", engine.flags.zero, expected.flags.zero);
  flag("SF", engine.flags.sign, expected.flags.sign);
  flag("OF", engine.flags.overflow, expected.flags.overflow);
  for (std::size_t a = 0; a < engine.memory.size(); ++a)
    if (engine.memory[a] != expected.memory[a])
      out << "[" << model::hex(static_cast<unsigned>(a), 4) << "] engine "
          << model::hex(engine.memory[a], 2) << " model " << model::hex(expected.memory[a], 2)
          << "\n";
  return out.str();
}

TEST_F(RandomPrograms, EngineEndsWhereTheModelEnds) {
  constexpr std::uint32_t kSeeds = 300;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    model::ProgramGenerator gen(seed, [](std::string_view) { return true; });
    ASSERT_FALSE(gen.empty());
    emu = Emulator{};
    EngineTest::SetUp();
    Machine expected;
    gen.fill(expected);
    const std::vector<Line> lines = make_program(gen);
    load_program(lines);
    seed_engine(expected);

    // The model follows its IP from line to line; jumps only go forward.
    std::optional<int> faulted;
    for (std::size_t i = 0; i < lines.size() && !faulted;) {
      if (model::execute(expected, lines[i].instruction, lines[i].next) == Outcome::divide_error)
        faulted = static_cast<int>(i);
      std::size_t next = i + 1;
      while (next < lines.size() && lines[next].address != expected.ip) ++next;
      i = next;
    }

    const std::optional<int> boxed = run_engine(static_cast<int>(lines.size()));
    EXPECT_EQ(boxed, faulted) << "seed " << seed << "\n" << listing(lines);
    const std::string diff = differences(engine_state(), expected);
    EXPECT_TRUE(diff.empty()) << "seed " << seed << "\n" << listing(lines) << diff;
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace emu::test
