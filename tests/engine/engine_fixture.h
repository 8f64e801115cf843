#pragma once
// Sets up a program line by line: its text through the classifier (or, for the few rows no
// line gives, a row written by hand), the editor lines and the address column; then steps
// it and records what each call showed.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "assembler/line_classifier.h"
#include "emulator/emulator.h"
#include "engine/sequencer.h"
#include "machine/hex.h"
#include "support/recording_host.h"

namespace emu::test {

struct ProgramLine {
  std::string address;
  std::string text;
  // Empty: the row the classifier makes of `text` at `address`.
  InstrRow row{};

  InstrRow classified() const {
    if (!row[Column::instr_class].empty() || text.empty()) return row;
    const Classified c = classify_line(text, to_int(address));
    EXPECT_EQ(c.verdict, Verdict::accepted) << text;
    return c.row;
  }
};

// One call as a trace row: the steps performed ("10+16"), the data bus, slot 0.
struct TraceRow {
  std::string steps;
  std::string db;
  std::string anim;
  bool operator==(const TraceRow&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const TraceRow& r) {
    return os << "{" << r.steps << ", " << r.db << ", " << r.anim << "}";
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_up(emu, host);
    f().set(FieldId::e_ip, "0100");
  }

  TForm1& f() { return emu.machine.form1; }
  const std::string& text(FieldId id) { return emu.machine.form1.text(id); }
  // A memory cell to read or to write as text.
  struct Cell {
    MemoryCells& cells;
    int address;
    Cell& operator=(std::string_view text) {
      cells.set(address, text);
      return *this;
    }
    operator std::string_view() const { return cells.text(address); }
    friend bool operator==(const Cell& c, std::string_view text) {
      return c.cells.text(c.address) == text;
    }
    friend std::ostream& operator<<(std::ostream& os, const Cell& c) {
      return os << c.cells.text(c.address);
    }
  };
  Cell cell(int address) { return {emu.machine.form3.memory_cells, address}; }

  // The lines in order; `end_address` is the address column's last line, after the program.
  void load(std::initializer_list<ProgramLine> lines, std::string end_address) {
    f().Memo1.lines.clear();
    f().Memo2.lines.clear();
    int r = 0;
    for (const ProgramLine& line : lines) {
      f().Memo1.lines.push_back(line.text);
      f().Memo2.lines.push_back(line.address);
      f().instr_table[r++] = line.classified();
    }
    f().Memo1.lines.push_back("");
    f().Memo2.lines.push_back(std::move(end_address));
    index_addresses(f());
  }

  TraceRow click() {
    const StepsPerformed done = step_handler(emu);
    std::string steps;
    for (int i = 0; i < done.count; ++i) {
      if (i > 0) steps += "+";
      steps += std::to_string(done.numbers[i]);
    }
    return {steps, text(FieldId::e_db), std::string(f().anim_slots[0])};
  }

  std::vector<TraceRow> clicks(int n) {
    std::vector<TraceRow> out;
    for (int i = 0; i < n; ++i) out.push_back(click());
    return out;
  }

  // Calls until the instruction on the current row ends (micro_step back at 0).
  std::vector<TraceRow> run_instruction(int limit = 80) {
    std::vector<TraceRow> out;
    do out.push_back(click());
    while (f().micro_step != 0 && static_cast<int>(out.size()) < limit);
    return out;
  }

  // The data bus texts of the opcode and instruction-byte fetches (steps that put a byte
  // on the bus after "address_bus" then "ip").
  static std::vector<std::string> fetched_bytes(const std::vector<TraceRow>& trace) {
    std::vector<std::string> bytes;
    for (std::size_t i = 2; i < trace.size(); ++i)
      if (trace[i].anim == "data_bus1" && trace[i - 1].anim == "ip" &&
          trace[i - 2].anim == "address_bus")
        bytes.push_back(trace[i].db);
    return bytes;
  }

  RecordingHost host;
  Emulator emu;
};

}  // namespace emu::test

namespace emu::test {

// "1-9,10+16,17-25" as the per-call step texts {"1", ..., "9", "10+16", "17", ..., "25"}.
inline std::vector<std::string> expand_steps(const std::string& spec) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < spec.size()) {
    std::size_t comma = spec.find(',', pos);
    if (comma == std::string::npos) comma = spec.size();
    const std::string part = spec.substr(pos, comma - pos);
    const std::size_t dash = part.find('-');
    if (dash == std::string::npos) {
      out.push_back(part);
    } else {
      const int from = std::stoi(part.substr(0, dash));
      const int to = std::stoi(part.substr(dash + 1));
      for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    }
    pos = comma + 1;
  }
  return out;
}

inline std::vector<std::string> steps_of(const std::vector<TraceRow>& trace) {
  std::vector<std::string> out;
  for (const TraceRow& r : trace) out.push_back(r.steps);
  return out;
}

}  // namespace emu::test
