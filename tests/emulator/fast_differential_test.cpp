// A fast run against the same calls made one by one, over random programs drawn from the
// table of instruction forms (a new form is drawn as soon as it is in the table): the same
// end state, the same history and trace, and every back lands where the steps had been.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "animation/player.h"
#include "emulator/program_fixture.h"
#include "emulator/step_back.h"
#include "emulator/trace_export.h"
#include "machine/instruction_forms.h"

namespace emu::test {
namespace {

std::string hex_digits(std::mt19937& rng, int digits) {
  std::string s;
  for (int i = 0; i < digits; ++i) s += "0123456789ABCDEF"[rng() % 16];
  return s;
}

template <std::size_t N>
std::string pick(std::mt19937& rng, const std::array<const char*, N>& names) {
  return names[rng() % N];
}

// An operand of `kind` as a student types it; a jump goes forward to one of the lines
// after `line` of `lines`, so every program ends, or (`far`) past the program.
std::string operand(Operand kind, std::mt19937& rng, int line, int lines, bool far) {
  static constexpr std::array<const char*, 8> kBytes = {"AL", "AH", "BL", "BH",
                                                        "CL", "CH", "DL", "DH"};
  static constexpr std::array<const char*, 8> kWords = {"AX", "BX", "CX", "DX",
                                                        "SI", "DI", "BP", "SP"};
  static constexpr std::array<const char*, 5> kBases = {"", "+BX", "+SI", "+DI", "+BP"};
  const auto memory = [&] { return "[00" + hex_digits(rng, 2) + pick(rng, kBases) + "]"; };
  switch (kind) {
    case Operand::none:
      return "";
    case Operand::reg8:
      return pick(rng, kBytes);
    case Operand::reg16:
      return pick(rng, kWords);
    case Operand::mem:
      return memory();
    case Operand::sized_mem:
      return (rng() % 2 ? "BY" : "WO") + memory();
    case Operand::imm16:  // short immediates too: they are kept as typed
      return hex_digits(rng, 1 + static_cast<int>(rng() % 4));
    case Operand::imm8:
      return hex_digits(rng, 1 + static_cast<int>(rng() % 2));
    case Operand::one:
      return "1";
    case Operand::cl:
      return "CL";
    case Operand::target:
      // Past the program (0100 up to some 01C0), never back into it: a far jump to the
      // program's start would loop until the instruction limit.
      if (far) return "0" + std::string(1, "23456789ABCDEF"[rng() % 14]) + "00";
      return "@" + std::to_string(line + 1 + static_cast<int>(rng() % (lines - line)));
  }
  return "";
}

// A line of `form`, under one of the mnemonics of its family.
std::string random_line(const InstructionForm& form, std::mt19937& rng, int line, int lines) {
  std::vector<std::string_view> names;
  for (const Mnemonic& m : mnemonics())
    if (m.family == form.family && (m.jump_class == ClassId::none || m.jump_class == form.id))
      names.push_back(m.text);
  std::string text(names[rng() % names.size()]);
  const bool far = form.family == Family::jump && rng() % 3 == 0;
  const std::string first = operand(form.first, rng, line, lines, far);
  const std::string second = operand(form.second, rng, line, lines, far);
  if (!first.empty()) text += " " + first;
  if (!second.empty()) text += "," + second;
  return text;
}

std::vector<const InstructionForm*> all_forms() {
  std::vector<const InstructionForm*> forms;
  for (std::size_t id = 1; id < kClassIdCount; ++id)
    if (const InstructionForm* form = find_form(static_cast<ClassId>(id))) forms.push_back(form);
  return forms;
}

// Registers and the flags an ALU step reads drawn at random, so that each operation meets
// carries, borrows, signs and zeros across the programs. CL keeps its seed: a shift by a
// large count takes hundreds of calls, each kept for the backs.
void seed_random_registers(Emulator& emu, std::mt19937& rng) {
  TForm1& f = emu.machine.form1;
  for (const FieldId id : kRegisterFields) {
    if (id == FieldId::e_c_l) continue;
    const bool word = id == FieldId::e_bp || id == FieldId::e_si || id == FieldId::e_di ||
                      id == FieldId::e_sp;
    // Small values and edges as often as any other.
    static constexpr std::array<const char*, 6> kEdges = {"00", "01", "7F", "80", "FF", "0F"};
    std::string value = rng() % 3 == 0 ? std::string(kEdges[rng() % kEdges.size()])
                                       : hex_digits(rng, 2);
    if (word) value = (rng() % 2 ? "00" : hex_digits(rng, 2)) + value;
    f.set(id, value);
  }
  for (const FieldId flag : {FieldId::carry, FieldId::zero, FieldId::sign, FieldId::overflow,
                             FieldId::auxiliary, FieldId::parity})
    f.set(flag, rng() % 2 ? "1" : "0");
}

// A random program of forms of the table that the editor takes, values seeded, its first
// line of form `first`; the forms it holds go to `seen`.
bool load_program_of_forms(Emulator& emu, std::mt19937& rng, std::size_t first,
                           std::set<ClassId>& seen) {
  static const std::vector<const InstructionForm*> forms = all_forms();
  const int n = 3 + static_cast<int>(rng() % 8);
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i)
    lines.push_back(
        random_line(*forms[i == 0 ? first % forms.size() : rng() % forms.size()], rng, i, n));
  if (!type_program(emu, lines)) return false;
  seed_values(emu);
  seed_random_registers(emu, rng);
  for (int i = 0; i < n; ++i)
    seen.insert(emu.machine.form1.instr_table[static_cast<std::size_t>(i)].class_id);
  return true;
}

TEST(FastRunDifferential, EveryFormRunsFastAsItsCallsMadeOneByOne) {
  // Each form starts a program at least once.
  const int kPrograms = static_cast<int>(all_forms().size()) + 20;
  RecordingHost host;
  std::set<ClassId> seen;
  int programs = 0;
  for (unsigned seed = 1; programs < kPrograms && seed < 2000; ++seed) {
    std::mt19937 rng(seed);
    Emulator emu;
    start_up(emu, host);
    if (!load_program_of_forms(emu, rng, static_cast<std::size_t>(programs), seen)) continue;
    ++programs;
    Emulator stepped = emu;
    const std::vector<Emulator> after = fast_run_beside_steps(emu, stepped);
    ASSERT_EQ(after.size(), emu.history.size() + 1) << "seed " << seed;
    ASSERT_EQ(difference(emu, stepped), "") << "seed " << seed;
    ASSERT_EQ(trace_csv(emu), trace_csv(stepped)) << "seed " << seed;

    while (!emu.history.empty()) {
      switch (rng() % 3) {
        case 0:
          back_micro_step(emu);
          break;
        case 1:
          back_instruction(emu);
          break;
        default:
          back_micro_steps(emu, 1 + static_cast<long long>(rng() % 60));
      }
      const std::size_t left = emu.history.size();
      ASSERT_EQ(difference(emu, after[left]), "") << "seed " << seed << ", " << left << " calls";
    }
  }
  EXPECT_EQ(programs, kPrograms);
  for (const InstructionForm* form : all_forms())
    EXPECT_TRUE(seen.count(form->id)) << form->class_text << " was never drawn";
}

// Loops run many times over, in slices as the window makes them: the same row meets new
// values each time, both ways of a conditional jump, memory written and read back, and
// texts the executor over numbers leaves to the steps (a BY immediate as typed in memory,
// a register typed short).
struct LoopCase {
  const char* name;
  std::vector<std::string> lines;
  const char* short_si = nullptr;  // SI typed short, as a driver may write it
};

const std::vector<LoopCase>& loop_cases() {
  static const std::vector<LoopCase> cases = {
      {"memory moves and a byte count",
       {"MOV CL,[0020+BX]", "MOV [0030],BP", "MOV DX,[0030+SI]", "MOV WO[0020+DI],1234", "INC AL",
        "JNE @0", "JMP @0"}},
      {"word counts, short forms, both ways of the jumps",
       {"MOV AX,[0010]", "MOV [0040+DI],AX", "DEC BL", "INC SI", "DEC DX", "MOV AL,[0012]",
        "JG @0", "JNE @0", "INC BP", "JBE @0", "MOV WO[0044],ABCD", "JMP @0"}},
      {"a cell holding a BY immediate as typed",
       {"MOV BY[0050],5", "MOV AL,[0050]", "MOV DX,[004F]", "INC AH", "DEC CX", "JNE @0",
        "JMP @0"}},
      {"register moves and a word immediate",
       {"MOV AX,1234", "MOV DL,AH", "MOV CX,AX", "INC CX", "MOV SI,CX", "MOV BH,DL", "DEC BL",
        "JNE @1", "JMP @0"}},
      {"a register typed short", {"MOV AX,[0010+SI]", "INC SI", "JMP @0"}, "2"},
      {"a jump to the end", {"DEC BL", "MOV [0018+BX],DI", "JS @4", "JMP @0", "INC AX"}},
      {"byte immediates and byte stores",
       {"MOV AL,7F", "MOV [0030+SI],AL", "MOV BL,[0030+SI]", "MOV [0031],BH", "INC SI",
        "ADD AL,BL", "MOV DH,C3", "MOV [0020+BP],DH", "JMP @0"}},
      {"ALU operations on registers and immediates",
       {"ADD AL,37", "ADC BX,CX", "SUB DL,AL", "SBB SI,0123", "XOR CX,BX", "AND DH,AL",
        "OR AH,DL", "ADD BP,SI", "CMP AL,80", "JB @0", "TEST BL,01", "JNE @0", "SUB AX,7FFF",
        "AND DI,0F0F", "OR CL,81", "XOR SI,BP", "ADC DH,CH", "SBB BL,9", "JMP @0"}},
      {"ALU operations on memory, both ways",
       {"ADD AL,[0020+BX]", "SUB [0030],AX", "ADC DX,[0040+SI]", "AND [0021+DI],CL",
        "CMP [0030],DX", "JA @0", "OR BX,[0034]", "XOR [0050+BP],SI", "TEST AX,[0030]",
        "SBB [0031],BL", "ADD [0044+SI],DI", "TEST [0022],AH", "CMP CL,[0031+DI]", "INC SI",
        "INC BP", "JMP @0"}},
  };
  return cases;
}

TEST(FastRunDifferential, LoopsRunInSlicesAsTheirCallsMadeOneByOne) {
  for (const LoopCase& loop : loop_cases()) {
    SCOPED_TRACE(loop.name);
    RecordingHost host;
    Emulator emu;
    start_up(emu, host);
    ASSERT_TRUE(type_program(emu, loop.lines));
    seed_values(emu);
    if (loop.short_si != nullptr) emu.machine.form1.field(FieldId::e_si).text = loop.short_si;
    const Emulator start = emu;
    const auto stepped_to = [&](std::size_t calls) {
      Emulator stepped = start;
      while (stepped.history.size() < calls) micro_step(stepped);
      return stepped;
    };

    start_fast_run(emu);
    for (int slice = 0; slice < 8 && continue_fast_run(emu, std::chrono::nanoseconds(0));
         ++slice) {
    }
    const bool ended = !emu.machine.form1.status_line.empty() && !fast_run_on(emu);
    stop_run(emu);
    Emulator stepped = stepped_to(emu.history.size());
    if (ended) micro_step(stepped);
    ASSERT_GT(emu.history.size(), 300u);
    ASSERT_EQ(difference(emu, stepped), "");
    ASSERT_EQ(trace_csv(emu), trace_csv(stepped));

    std::mt19937 rng(7);
    while (!emu.history.empty()) {
      if (rng() % 2 == 0)
        back_instruction(emu);
      else
        back_micro_steps(emu, 1 + static_cast<long long>(rng() % 400));
      const std::size_t left = emu.history.size();
      ASSERT_EQ(difference(emu, stepped_to(left)), "") << left << " calls";
    }
  }
}


// `step N` against N clicks one by one: the same state to the animation a click leaves
// (its slots and timer; a restarted timer counts as restarted however often), the same
// history, narration and trace, and the same backs. Programs of every form and the loops
// above, each from its start, from inside an instruction, and after an animation ticked.
std::string presentation_difference(const Emulator& a, const Emulator& b) {
  const TForm1& x = a.machine.form1;
  const TForm1& y = b.machine.form1;
  std::string out = difference(a, b);
  if (x.anim_slots != y.anim_slots || x.animation != y.animation) out += "animation; ";
  if (x.Timer1.enabled() != y.Timer1.enabled() || x.Timer1.tag != y.Timer1.tag) out += "Timer1; ";
  if (x.pictures != y.pictures) out += "pictures; ";
  if (x.status_line != y.status_line) out += "status: " + x.status_line + " vs " + y.status_line;
  if (a.history.size() != b.history.size()) out += "history; ";
  return out;
}

// (A copy of a session starts with no history: both sides start from `start` with none.)
void expect_steps_at_once_as_clicks(const Emulator& start, long long times, std::mt19937& rng) {
  Emulator at_once = start;
  micro_steps(at_once, times);
  // Where the backs will land, so that only those states of the clicks are kept.
  std::vector<long long> backs;
  std::map<std::size_t, Emulator> landings;
  for (std::size_t calls = at_once.history.size(); calls > 0;) {
    backs.push_back(1 + static_cast<long long>(rng() % 40));
    calls -= std::min<std::size_t>(calls, static_cast<std::size_t>(backs.back()));
    landings.emplace(calls, Emulator{});
  }
  Emulator clicked = start;
  for (long long i = 0; i < times; ++i) {
    if (const auto landing = landings.find(static_cast<std::size_t>(i)); landing != landings.end())
      landing->second = clicked;
    micro_step(clicked);
  }
  ASSERT_EQ(presentation_difference(at_once, clicked), "") << times << " steps";
  ASSERT_EQ(trace_csv(at_once), trace_csv(clicked)) << times << " steps";
  for (const long long back : backs) {
    back_micro_steps(at_once, back);
    const std::size_t calls = at_once.history.size();
    ASSERT_EQ(difference(at_once, landings.at(calls)), "") << times << " steps, back to " << calls;
  }
}

TEST(StepsAtOnce, MakeTheSameCallsAsClicksOneByOne) {
  RecordingHost host;
  std::vector<Emulator> starts;
  for (const LoopCase& loop : loop_cases()) {
    Emulator& emu = starts.emplace_back();
    start_up(emu, host);
    ASSERT_TRUE(type_program(emu, loop.lines));
    seed_values(emu);
  }
  std::set<ClassId> seen;
  std::mt19937 rng(11);
  for (std::size_t first = 0; first < all_forms().size(); ++first) {
    Emulator emu;
    start_up(emu, host);
    if (load_program_of_forms(emu, rng, first, seen)) starts.push_back(emu);
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("program " + std::to_string(i));
    Emulator& emu = starts[i];
    for (const long long times : {2LL, 9LL, 40LL, 257LL})
      expect_steps_at_once_as_clicks(emu, times, rng);
    // From inside an instruction, and after the animation of the last click ticked, inside
    // an instruction and at the start of the next.
    micro_steps(emu, 3);
    animation_tick(emu.machine);
    expect_steps_at_once_as_clicks(emu, 120, rng);
    instruction_step(emu);
    animation_tick(emu.machine);
    animation_tick(emu.machine);
    expect_steps_at_once_as_clicks(emu, 30, rng);
  }
}


// Ended after each call in turn, so that every field an instruction made in one go leaves
// is seen before the next instruction's fetch writes over it (e_db after a word store).
TEST(StepsAtOnce, EndAfterEveryCallAsTheClicksDo) {
  RecordingHost host;
  for (const LoopCase& loop : loop_cases()) {
    SCOPED_TRACE(loop.name);
    Emulator start;
    start_up(start, host);
    ASSERT_TRUE(type_program(start, loop.lines));
    seed_values(start);
    Emulator clicked = start;
    for (long long times = 1; times <= 150; ++times) {
      micro_step(clicked);
      Emulator at_once = start;
      micro_steps(at_once, times);
      ASSERT_EQ(presentation_difference(at_once, clicked), "") << times << " steps";
    }
  }
}

}  // namespace
}  // namespace emu::test
