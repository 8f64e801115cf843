// Whole traces of an addition and a subtraction, call by call: the steps, the data bus and
// the animation each call shows.

#include "engine/add_subtract_paths.h"

namespace emu::test {
namespace {

using T = TraceRow;
using F = FieldId;

// One whole instruction: its text, the fields set before, an optional memory byte, the expected
// row of every call, and the fields and slots checked after.
struct TraceCase {
  const char* name;
  const char* line;
  // Each pair is applied through set before the first call.
  std::vector<std::pair<F, const char*>> before;
  int cell;  // a memory operand's address and its byte before and after, or -1
  const char* cell_before;
  const char* cell_after;
  std::vector<T> trace;
  // Fields compared by text once the last expected call is made.
  std::vector<std::pair<F, const char*>> after;
  std::vector<std::string> slot1;  // slot 1 from the thirteenth call on, when checked
  const char* slot2 = nullptr;     // at the end, when checked
};

// This names each instantiated test after the case's name field.
void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class ArithmeticTrace : public ArithmeticTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(ArithmeticTrace, CallByCall) {
  const TraceCase& c = GetParam();
  load_line(c.line);
  for (const auto& [field, value] : c.before) set(field, value);
  // A cell of -1 leaves memory untouched; the byte is written only for memory-operand cases.
  if (c.cell >= 0) cell(c.cell) = c.cell_before;
  std::vector<T> trace;
  std::vector<std::string> slot1;
  // Exactly as many calls are made as the expected trace has rows. The micro_step check at the end
  // confirms that the instruction ended on the last of them.
  for (std::size_t i = 0; i < c.trace.size(); ++i) {
    trace.push_back(click());
    // Slot 1 is recorded from the thirteenth call on. For SUB AL,BL, sixteen calls give four
    // entries, matching ax, bx, flag_reg and alu.
    if (i >= 12) slot1.emplace_back(f().anim_slots[1]);
  }
  EXPECT_EQ(trace, c.trace);
  // An empty expected list skips the slot-1 check, even though entries were recorded.
  if (!c.slot1.empty()) {
    EXPECT_EQ(slot1, c.slot1);
  }
  // A null slot2 leaves the final slot 2 unchecked.
  if (c.slot2 != nullptr) {
    EXPECT_EQ(f().anim_slots[2], c.slot2);
  }
  if (c.cell >= 0) {
    EXPECT_EQ(cell(c.cell), c.cell_after);
  }
  // field_name labels any mismatch with the field it came from.
  for (const auto& [field, value] : c.after) EXPECT_EQ(text(field), value) << field_name(field);
  EXPECT_EQ(f().micro_step, 0);
}

// clang-format off
const TraceCase kTraces[] = {
    {"AddImmediateToDirectByte", "ADD BY[0200],7", {}, 0x0200, "10", "17",
     {{"1", "", "mar1"},          {"2", "", "address_bus"},    {"3", "", "ip"},
      {"4", "80", "data_bus1"},   {"5", "80", "mdr1"},         {"6", "80", "ir1"},
      {"7", "80", "mar1"},        {"8", "80", "address_bus"},  {"9", "80", "ip"},
      {"10", "06", "data_bus1"},  {"11", "06", "mdr1"},        {"12", "06", "ir2"},
      {"13", "06", "mar1"},       {"14", "06", "address_bus"}, {"15", "06", "ip"},
      {"16", "00", "data_bus1"},  {"17", "00", "mdr1"},        {"18", "00", "adr"},
      {"19", "00", "mar1"},       {"20", "00", "address_bus"}, {"21", "00", "ip"},
      {"22", "02", "data_bus1"},  {"23", "02", "mdr1"},        {"24", "02", "adr"},
      {"25", "02", "mar1"},       {"26", "02", "address_bus"}, {"27", "02", "ip"},
      {"28", "7", "data_bus1"},   {"29", "7", "mdr1"},         {"37", "7", "mar2"},
      {"42", "7", "address_bus"}, {"43", "10", "data_bus1"},   {"44", "10", "alu1"},
      {"45", "10", "mdr1"},       {"54", "10", "alu1"},        {"55", "10", "alu_plus"},
      {"56", "10", "mdr2"},       {"57", "10", "scr_l"},       {"58", "10", "mdr2"},
      {"74", "17", "data_bus2"}},
     {{F::e_scr_l, ""}, {F::e_ip, "0105"}}, {}},
    {"SubtractImmediateFromDirectByte", "SUB BY[0200],5", {}, 0x0200, "07", "02",
     {{"1", "", "mar1"},          {"2", "", "address_bus"},    {"3", "", "ip"},
      {"4", "80", "data_bus1"},   {"5", "80", "mdr1"},         {"6", "80", "ir1"},
      {"7", "80", "mar1"},        {"8", "80", "address_bus"},  {"9", "80", "ip"},
      {"10", "2E", "data_bus1"},  {"11", "2E", "mdr1"},        {"12", "2E", "ir2"},
      {"13", "2E", "mar1"},       {"14", "2E", "address_bus"}, {"15", "2E", "ip"},
      {"16", "00", "data_bus1"},  {"17", "00", "mdr1"},        {"18", "00", "adr"},
      {"19", "00", "mar1"},       {"20", "00", "address_bus"}, {"21", "00", "ip"},
      {"22", "02", "data_bus1"},  {"23", "02", "mdr1"},        {"24", "02", "adr"},
      {"25", "02", "mar1"},       {"26", "02", "address_bus"}, {"27", "02", "ip"},
      {"28", "5", "data_bus1"},   {"29", "5", "mdr1"},         {"37", "5", "mar2"},
      {"42", "5", "address_bus"}, {"43", "07", "data_bus1"},   {"44", "07", "alu1"},
      {"45", "07", "mdr1"},       {"54", "07", "alu1"},        {"55", "07", "alu_minus"},
      {"56", "07", "mdr2"},       {"74", "02", "data_bus2"}},
     {{F::alu_out, "0002"}, {F::e_ip, "0105"}}, {}},
    {"AddRegisterToRegisterWithCarry", "ADC BX,SI",
     {{F::e_b_h, "12"}, {F::e_b_l, "34"}, {F::e_si, "0001"}, {F::carry, "1"}}, -1, "", "",
     {{"1", "", "mar1"},         {"2", "", "address_bus"},   {"3", "", "ip"},
      {"4", "13", "data_bus1"},  {"5", "13", "mdr1"},        {"6", "13", "ir1"},
      {"7", "13", "mar1"},       {"8", "13", "address_bus"}, {"9", "13", "ip"},
      {"10", "DE", "data_bus1"}, {"11", "DE", "mdr1"},       {"12", "DE", "ir2"},
      {"13", "DE", "alu2"},      {"14", "DE", "alu2"},       {"15", "DE", "alu_plus"},
      {"16", "DE", "reg2"}},
     {{F::alu_out, "1236"}, {F::e_b_h, "12"}, {F::e_b_l, "36"}, {F::carry, "0"}}, {}, "bx"},
    {"SubtractRegisterFromRegister", "SUB AL,BL", {{F::e_a_l, "05"}, {F::e_b_l, "03"}}, -1, "", "",
     {{"1", "", "mar1"},         {"2", "", "address_bus"},   {"3", "", "ip"},
      {"4", "2A", "data_bus1"},  {"5", "2A", "mdr1"},        {"6", "2A", "ir1"},
      {"7", "2A", "mar1"},       {"8", "2A", "address_bus"}, {"9", "2A", "ip"},
      {"10", "C3", "data_bus1"}, {"11", "C3", "mdr1"},       {"12", "C3", "ir2"},
      {"13", "C3", "alu2"},      {"14", "C3", "alu2"},       {"15", "C3", "alu_minus"},
      {"16", "C3", "reg2"}},
     {{F::alu_in1, "05"}, {F::alu_in2, "03"}, {F::alu_out, "0002"}, {F::e_a_l, "02"},
      {F::e_ip, "0102"}},
     {"ax", "bx", "flag_reg", "alu"}, "ax"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Arithmetic, ArithmeticTrace, ::testing::ValuesIn(kTraces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace emu::test
