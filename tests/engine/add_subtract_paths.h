#pragma once
// Running one subtraction or addition line in the engine fixture, and the step paths
// the classes take, written as ranges.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_fixture.h"
#include "machine/registers.h"

namespace emu::test {

// Steps "a-b" and single steps, flattened.
inline std::vector<int> path(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> out;
  for (auto [from, to] : ranges)
    for (int s = from; s <= to; ++s) out.push_back(s);
  return out;
}

// Every step a trace performed, in order ("25+30" gives 25 and 30).
inline std::vector<int> performed(const std::vector<TraceRow>& trace) {
  std::vector<int> out;
  for (const TraceRow& r : trace) {
    std::size_t at = 0;
    while (at < r.steps.size()) {
      std::size_t end = r.steps.find('+', at);
      if (end == std::string::npos) end = r.steps.size();
      out.push_back(std::stoi(r.steps.substr(at, end - at)));
      at = end + 1;
    }
  }
  return out;
}

class ArithmeticTest : public EngineTest {
 protected:
  // One line at 0100, followed by the end of the program.
  void load_line(std::string text) { load({{"0100", std::move(text)}}, "0106"); }

  // Runs the line's instruction to its end and gives its trace.
  std::vector<TraceRow> run(std::string text) {
    load_line(std::move(text));
    return run_instruction();
  }

  // Calls until the instruction reaches step `number`; the trace of those calls.
  std::vector<TraceRow> run_to(int number) {
    std::vector<TraceRow> out;
    for (int i = 0; i < 80; ++i) {
      out.push_back(click());
      const std::vector<int> done = performed({out.back()});
      for (int s : done)
        if (s == number) return out;
      if (f().micro_step == 0) break;
    }
    ADD_FAILURE() << "step " << number << " not reached";
    return out;
  }

  bool red(FieldId id) { return f().field(id).font == Colour::red; }
  bool any_flag_red() {
    for (FieldId id : kMarkedFlags)
      if (red(id)) return true;
    return false;
  }
  void set(FieldId id, const char* text) { f().set(id, text); }
};

}  // namespace emu::test

namespace emu::test {

// A two-register instruction with its operands, and what it must leave.
struct RegisterCase {
  const char* cls;
  const char* mnemonic;
  const char* dest;
  const char* src;
  const char* dest_value;
  const char* src_value;
  const char* flags_before;  // carry, zero, sign, overflow
  const char* alu_out;
  const char* flags_after;
  const char* dest_after;
};

inline void PrintTo(const RegisterCase& c, std::ostream* os) {
  *os << c.mnemonic << " " << c.dest << "," << c.src << " " << c.dest_value << "," << c.src_value
      << " flags " << c.flags_before;
}

inline constexpr FieldId kFlagOrder[] = {FieldId::carry, FieldId::zero, FieldId::sign,
                                         FieldId::overflow};

class RegisterArithmetic : public ArithmeticTest,
                           public ::testing::WithParamInterface<RegisterCase> {
 protected:
  void write(const char* name, const char* value) {
    write_register(f(), *find_register(name), value);
  }
  std::string read(const char* name) { return read_register(f(), *find_register(name)); }
  void set_flags(const char* cszo) {
    for (int i = 0; i < 4; ++i) f().set(kFlagOrder[i], std::string(1, cszo[i]));
  }
  std::string flags() {
    std::string out;
    for (FieldId id : kFlagOrder) out += text(id);
    return out;
  }
};

}  // namespace emu::test
