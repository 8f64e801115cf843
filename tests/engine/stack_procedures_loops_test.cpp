// The stack, procedures and loops as a student types and runs them: the end state of each
// edge case, then the step order and the datapath each kind of step uses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emulator/program_fixture.h"
#include "engine/engine_fixture.h"
#include "engine/narrate.h"

namespace emu::test {
namespace {

using F = FieldId;

// A field name, "mem." plus a hex address, "current_line" or "status". The same type serves for
// presets and for the checked results.
struct Expect {
  std::string name;  // a field, or "mem.ADDR" for a cell
  std::string value;
};

// The presets are written after the program is typed, so fast_run starts from those values.
struct EdgeCase {
  std::string title;
  std::vector<std::string> program;
  std::vector<Expect> presets;  // set before the run
  std::vector<Expect> expected;
};

// The "mem." test is an rfind at position 0, which means "starts with". The hex after the prefix
// picks the cell, current_line comes back as a decimal, and status comes back in Greek. Any other
// name must be a field name, because field_by_name's result is dereferenced without a check.
std::string read(Emulator& e, const std::string& name) {
  if (name.rfind("mem.", 0) == 0)
    return std::string(e.machine.form3.memory_cells.text(to_int(name.substr(4))));
  if (name == "current_line") return std::to_string(e.machine.form1.current_line);
  if (name == "status") return status_text(e, Language::el);
  return e.machine.form1.text(*field_by_name(name));
}

// Only cells and fields can be written, so "current_line" and "status" work only as expected
// values.
void write(Emulator& e, const Expect& p) {
  if (p.name.rfind("mem.", 0) == 0)
    e.machine.form3.memory_cells.set(to_int(p.name.substr(4)), p.value);
  else
    e.machine.form1.set(*field_by_name(p.name), p.value);
}

// Each program ends by itself; the fields and cells named hold the values the 8088 gives.
TEST(StackProceduresLoops, EdgeCasesEndInThe8088sState) {
  // Worked values: PUSH SP with SP 0200 stores 01FE, FE at 01FE, and 0000 minus 2 wraps to FFFE.
  // For PUSHF, F002 plus carry 0001, parity 0004, zero 0040 and overflow 0800 gives F847. 0FD5 has
  // all nine flag bits set. In the nested calls AL goes 1→2→4→14, since the numbers are hex. CALL
  // NEXT is three bytes, so the word at 01FE is 0103. LOOPE stops after one pass with CX 4, and
  // LOOPNE after two passes with CX 3.
  const EdgeCase cases[] = {
      {"PUSH then POP a register",
       {"MOV AX,1234", "PUSH AX", "POP BX"},
       {{"e_sp", "0200"}},
       {{"e_b_h", "12"},
        {"e_b_l", "34"},
        {"e_sp", "0200"},
        {"mem.01FE", "34"},
        {"mem.01FF", "12"}}},
      {"PUSH SP stores SP after the subtraction",
       {"PUSH SP", "POP AX"},
       {{"e_sp", "0200"}},
       {{"mem.01FE", "FE"},
        {"mem.01FF", "01"},
        {"e_a_h", "01"},
        {"e_a_l", "FE"},
        {"e_sp", "0200"}}},
      {"POP SP keeps the word read",
       {"MOV AX,0300", "PUSH AX", "POP SP"},
       {{"e_sp", "0200"}},
       {{"e_sp", "0300"}}},
      {"SP wraps below 0000",
       {"MOV BX,ABCD", "PUSH BX"},
       {{"e_sp", "0000"}},
       {{"e_sp", "FFFE"}, {"mem.FFFE", "CD"}, {"mem.FFFF", "AB"}}},
      {"PUSH and POP memory words",
       {"MOV SI,0002", "PUSH WO[0010+SI]", "POP WO[0020]"},
       {{"e_sp", "0200"}, {"mem.0012", "78"}, {"mem.0013", "56"}},
       {{"mem.0020", "78"}, {"mem.0021", "56"}, {"e_sp", "0200"}}},
      {"PUSHF stores F002 and the nine flags",
       {"STC", "PUSHF", "POP AX"},
       {{"e_sp", "0200"}, {"zero", "1"}, {"overflow", "1"}, {"parity", "1"}},
       {{"e_a_h", "F8"}, {"e_a_l", "47"}}},
      {"POPF writes the nine flags and only them",
       {"MOV AX,0FD5", "PUSH AX", "POPF"},
       {{"e_sp", "0200"}},
       {{"overflow", "1"},
        {"direction", "1"},
        {"interupt", "1"},
        {"trace", "1"},
        {"sign", "1"},
        {"zero", "1"},
        {"auxiliary", "1"},
        {"parity", "1"},
        {"carry", "1"},
        {"e_sp", "0200"}}},
      {"POPF clears flags",
       {"MOV AX,0000", "PUSH AX", "POPF"},
       {{"e_sp", "0200"}, {"carry", "1"}, {"zero", "1"}, {"sign", "1"}},
       {{"carry", "0"}, {"zero", "0"}, {"sign", "0"}}},
      {"nested CALL and RET",
       {"MOV AL,1", "CALL P1", "ADD AL,10", "JMP DONE", "P1: INC AL", "CALL P2", "RET",
        "P2: ADD AL,2", "RET", "DONE: NOP"},
       {{"e_sp", "0200"}},
       {{"e_a_l", "14"}, {"e_sp", "0200"}}},
      {"CALL pushes the next instruction's address",
       {"CALL NEXT", "NOP", "NEXT: MOV BX,[01FE]"},
       {{"e_sp", "0200"}},
       {{"e_b_h", "01"}, {"e_b_l", "03"}, {"e_sp", "01FE"}}},
      {"RET to no line ends the program there",
       {"MOV AX,0777", "PUSH AX", "RET", "MOV BL,1"},
       {{"e_sp", "0200"}},
       {{"e_ip", "0777"},
        {"e_b_l", "00"},
        {"current_line", "5"},
        {"status", "Τέλος προγράμματος"}}},
      {"LOOP with CX 1 falls through",
       {"MOV CX,1", "AGAIN: INC AL", "LOOP AGAIN"},
       {},
       {{"e_a_l", "01"}, {"e_c_l", "00"}, {"e_c_h", "00"}}},
      {"LOOP with CX 0 goes round 10000 times",
       {"MOV CX,0", "AGAIN: INC BX", "LOOP AGAIN"},
       {},
       {{"e_b_h", "00"}, {"e_b_l", "00"}, {"e_c_h", "00"}, {"e_c_l", "00"}}},
      {"LOOP counts to 0 without touching a flag",
       {"MOV CX,3", "AGAIN: LOOP AGAIN"},
       {{"zero", "0"}, {"carry", "1"}, {"parity", "0"}},
       {{"e_c_l", "00"}, {"zero", "0"}, {"carry", "1"}, {"parity", "0"}}},
      {"LOOPE stops when Z turns 0",
       {"MOV CX,5", "AGAIN: INC BL", "CMP BL,2", "LOOPE AGAIN"},
       {},
       {{"e_b_l", "01"}, {"e_c_l", "04"}}},
      {"LOOPNE stops when Z turns 1",
       {"MOV CX,5", "AGAIN: INC BL", "CMP BL,2", "LOOPNE AGAIN"},
       {},
       {{"e_b_l", "02"}, {"e_c_l", "03"}}},
      {"JCXZ jumps on CX 0 and leaves CX",
       {"JCXZ SKIP", "MOV AL,1", "SKIP: MOV BL,1"},
       {},
       {{"e_a_l", "00"}, {"e_b_l", "01"}, {"e_c_l", "00"}}},
      {"JCXZ goes on with CX not 0",
       {"MOV CX,100", "JCXZ SKIP", "MOV AL,1", "SKIP: MOV BL,1"},
       {},
       {{"e_a_l", "01"}, {"e_b_l", "01"}, {"e_c_h", "01"}}},
      {"NOP changes nothing but IP", {"NOP", "NOP"}, {}, {{"e_ip", "0102"}, {"e_a_l", "00"}}},
  };
  // Each case gets a new emulator and host, so no register, cell or error carries over from the
  // case before.
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.title);
    RecordingHost host;
    Emulator e;
    start_up(e, host);
    // An ASSERT inside this loop returns from the whole test, so a program that is refused skips
    // every case after it as well.
    ASSERT_TRUE(type_program(e, c.program));
    for (const Expect& p : c.presets) write(e, p);
    fast_run(e);
    for (const Expect& x : c.expected) EXPECT_EQ(read(e, x.name), x.value) << x.name;
  }
}

// Every condition and alias jumps exactly when the 8088 does.
TEST(StackProceduresLoops, EveryConditionJumpsWhenThe8088Does) {
  struct Flags {
    const char *c, *z, *s, *o, *p;
  };
  struct Condition {
    std::vector<std::string> mnemonics;
    // The 8088 condition in terms of carry, zero, sign, overflow and parity. The emulator's jump
    // is checked against it.
    bool (*holds)(bool c, bool z, bool s, bool o, bool p);
  };
  // The aliases of one condition share a predicate, so each spelling must jump on exactly the same
  // flags.
  const Condition conditions[] = {
      {{"JO"}, [](bool, bool, bool, bool o, bool) { return o; }},
      {{"JNO"}, [](bool, bool, bool, bool o, bool) { return !o; }},
      {{"JB", "JC", "JNAE"}, [](bool c, bool, bool, bool, bool) { return c; }},
      {{"JAE", "JNB", "JNC"}, [](bool c, bool, bool, bool, bool) { return !c; }},
      {{"JE", "JZ"}, [](bool, bool z, bool, bool, bool) { return z; }},
      {{"JNE", "JNZ"}, [](bool, bool z, bool, bool, bool) { return !z; }},
      {{"JBE", "JNA"}, [](bool c, bool z, bool, bool, bool) { return c || z; }},
      {{"JA", "JNBE"}, [](bool c, bool z, bool, bool, bool) { return !c && !z; }},
      {{"JS"}, [](bool, bool, bool s, bool, bool) { return s; }},
      {{"JNS"}, [](bool, bool, bool s, bool, bool) { return !s; }},
      {{"JP", "JPE"}, [](bool, bool, bool, bool, bool p) { return p; }},
      {{"JNP", "JPO"}, [](bool, bool, bool, bool, bool p) { return !p; }},
      {{"JL", "JNGE"}, [](bool, bool, bool s, bool o, bool) { return s != o; }},
      {{"JGE", "JNL"}, [](bool, bool, bool s, bool o, bool) { return s == o; }},
      {{"JLE", "JNG"}, [](bool, bool z, bool s, bool o, bool) { return z || s != o; }},
      {{"JG", "JNLE"}, [](bool, bool z, bool s, bool o, bool) { return !z && s == o; }},
  };
  for (const Condition& cond : conditions) {
    for (const std::string& m : cond.mnemonics) {
      // The five low bits of bits set the five flags, so 0 to 31 covers every combination. For
      // example, 10 sets zero and overflow.
      for (int bits = 0; bits < 32; ++bits) {
        const bool c = bits & 1, z = bits & 2, s = bits & 4, o = bits & 8, p = bits & 16;
        SCOPED_TRACE(m + " flags " + std::to_string(bits));
        RecordingHost host;
        Emulator e;
        start_up(e, host);
        // A jump that is taken skips MOV AL,1 and leaves AL at 00. A jump that is not taken makes
        // AL 01.
        ASSERT_TRUE(type_program(e, {m + " SKIP", "MOV AL,1", "SKIP: NOP"}));
        e.machine.form1.set(F::carry, c ? "1" : "0");
        e.machine.form1.set(F::zero, z ? "1" : "0");
        e.machine.form1.set(F::sign, s ? "1" : "0");
        e.machine.form1.set(F::overflow, o ? "1" : "0");
        e.machine.form1.set(F::parity, p ? "1" : "0");
        fast_run(e);
        // For example, JG with bits 4 (sign 1, overflow 0) has sign different from overflow, so it
        // does not jump and AL is 01.
        EXPECT_EQ(e.machine.form1.text(F::e_a_l), cond.holds(c, z, s, o, p) ? "00" : "01");
      }
    }
  }
}

// A CALL to an address no line has is refused when it is entered, and again when the lines
// move away from it; a label that no line defines is an error box when the CALL runs.
TEST(StackProceduresLoops, CallTargetsMustBeLines) {
  RecordingHost host;
  Emulator e;
  start_up(e, host);
  // A one-line program has no line at 0200, so the entry is refused with the out-of-reach message.
  EXPECT_FALSE(type_program(e, {"CALL 0200"}));
  EXPECT_EQ(e.machine.form1.refusal, MessageKey::refusal_out_of_reach);
  // NOP is at 0100, CALL 0100 at 0101, CALL 0104 at 0104 and RET at 0107, so both targets start
  // lines.
  EXPECT_TRUE(type_program(e, {"NOP", "CALL 0100", "CALL 0104", "RET"}));
  // A longer first line (Enter opens an empty line below it) moves the addresses: 0100
  // stays a line's, 0104 no longer is.
  e.machine.form1.Memo1.caret_line = 0;
  // MOV AX,1 takes three bytes, so after Enter the rows are MOV at 0100, an empty line, CALL 0100
  // at 0103 and CALL 0104 at 0106. 0104 now falls inside a CALL, so row 3 loses its class and is
  // refused, while row 2 keeps its class.
  e.machine.form1.Memo1.lines[0] = "MOV AX,1";
  editor_enter(e);
  EXPECT_EQ(e.machine.form1.instr_table[2][Column::instr_class], "CALL");
  EXPECT_EQ(e.machine.form1.instr_table[3][Column::instr_class], "");
  EXPECT_TRUE(e.machine.form1.refused_lines[3]);

  // A label that no line defines is accepted when typed. The run shows one error box that names
  // the label and resets micro_step, and IP stays at 0100, so the CALL never ran.
  EXPECT_TRUE(type_program(e, {"CALL NOWHERE"}));
  fast_run(e);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("NOWHERE"), std::string::npos);
  EXPECT_EQ(e.machine.form1.micro_step, 0);
  EXPECT_EQ(e.machine.form1.text(F::e_ip), "0100");
}

// The running instruction in plain words, in both languages.
TEST(StackProceduresLoops, SentencesNameWhatEachInstructionDoes) {
  const struct {
    std::string line, el, en;
  } cases[] = {
      {"PUSH AX", "PUSH AX: βάζει τον AX στη στοίβα", "PUSH AX: pushes AX on the stack"},
      {"POP WO[0010]",
       "POP WO[0010]: βγάζει τη λέξη της κορυφής της στοίβας στη λέξη της διεύθυνσης 0010",
       "POP WO[0010]: pops the word at the top of the stack into the word at address 0010"},
      {"PUSHF", "PUSHF: βάζει τον καταχωρητή σημαιών στη στοίβα",
       "PUSHF: pushes the flag register on the stack"},
      {"CALL 0100",
       "CALL 0100: βάζει στη στοίβα τη διεύθυνση της επόμενης εντολής και συνεχίζει από τη "
       "διεύθυνση 0100",
       "CALL 0100: pushes the next instruction's address and goes on from address 0100"},
      {"RET", "RET: βγάζει από τη στοίβα τη διεύθυνση επιστροφής και συνεχίζει από εκεί",
       "RET: pops the return address and goes on from there"},
      {"LOOPNZ 0100",
       "LOOPNZ 0100: μειώνει τον CX κατά 1 και συνεχίζει από τη διεύθυνση 0100 αν CX≠0 και Z=0, "
       "αλλιώς από την επόμενη εντολή",
       "LOOPNZ 0100: subtracts 1 from CX and goes on from address 0100 if CX≠0 and Z=0, else from "
       "the next instruction"},
      {"JCXZ 0100",
       "JCXZ 0100: συνεχίζει από τη διεύθυνση 0100 αν CX=0, αλλιώς από την επόμενη εντολή",
       "JCXZ 0100: goes on from address 0100 if CX=0, else from the next instruction"},
      {"JPO 0100",
       "JPO 0100: συνεχίζει από τη διεύθυνση 0100 αν P=0, αλλιώς από την επόμενη εντολή",
       "JPO 0100: goes on from address 0100 if P=0, else from the next instruction"},
      {"NOP", "NOP: δεν κάνει τίποτα", "NOP: does nothing"},
  };
  for (const auto& c : cases) {
    // The line is classified as if it were at address 0100. The row describe_instruction reads
    // comes from that result, along with the typed text.
    const Classified row = classify_line(c.line, 0x100);
    ASSERT_EQ(row.verdict, Verdict::accepted) << c.line;
    EXPECT_EQ(describe_instruction(row.row, c.line, Language::el), c.el);
    EXPECT_EQ(describe_instruction(row.row, c.line, Language::en), c.en);
  }
}

// PUSH and POP take words only; the stack instructions without operands take none.
TEST(StackProceduresLoops, RefusedForms) {
  // LOOP 0200 from a two-byte LOOP at 0100 would need a displacement of 00FE, and a signed byte
  // goes only to +127, so it is out of reach. CALL 12345 has five hex digits, which is too many
  // for an address.
  const struct {
    std::string line;
    Verdict verdict;
  } cases[] = {
      {"PUSH AL", Verdict::sizes_differ},         {"POP BY[0010]", Verdict::sizes_differ},
      {"PUSH", Verdict::wrong_operand_count},     {"POP AX,BX", Verdict::wrong_operand_count},
      {"PUSH CS", Verdict::segment_register},     {"PUSH 1234", Verdict::no_rule},
      {"PUSHF AX", Verdict::wrong_operand_count}, {"RET 2", Verdict::wrong_operand_count},
      {"CALL", Verdict::wrong_operand_count},     {"CALL AX", Verdict::no_rule},
      {"CALL 12345", Verdict::address_too_large}, {"LOOP 0200", Verdict::out_of_reach},
      {"JCXZ", Verdict::wrong_operand_count},
  };
  for (const auto& c : cases) EXPECT_EQ(classify_line(c.line, 0x100).verdict, c.verdict) << c.line;
}

using T = TraceRow;

// PUSH: SP − 2 through the ALU (no flag lights), then each byte through MDR and the data
// bus, low byte first.
TEST_F(EngineTest, PushMovesSpThroughTheAluThenWritesLowByteFirst) {
  // Zero is set first to show that the SP − 2 step through the ALU leaves it at "1" and in its
  // normal colour. With SP 0200, CD goes to 01FE and then AB goes to 01FF. current_line ends at 1,
  // past the only row.
  load({{"0100", "PUSH CX"}}, "0101");
  f().set(F::e_sp, "0200");
  f().set(F::e_c_h, "AB");
  f().set(F::e_c_l, "CD");
  f().set(F::zero, "1");
  std::vector<std::string> anims;
  for (const T& row : run_instruction()) anims.push_back(row.anim);
  EXPECT_EQ(anims, (std::vector<std::string>{
                       "mar1", "address_bus", "ip", "data_bus1", "mdr1", "ir1",  // 51
                       "alu2", "alu_minus", "reg2", "ear1", "mar3",              // SP − 2
                       "mdr2", "address_bus", "data_bus2",                       // CD
                       "ear2", "mar3", "mdr2", "address_bus", "data_bus2"}));    // AB
  EXPECT_EQ(text(F::e_sp), "01FE");
  EXPECT_EQ(cell(0x1FE), "CD");
  EXPECT_EQ(cell(0x1FF), "AB");
  EXPECT_EQ(text(F::alu_out), "01FE");
  EXPECT_EQ(text(F::zero), "1");
  EXPECT_EQ(f().field(F::zero).font, Colour::normal);
  EXPECT_EQ(f().current_line, 1);
}

// The eighth call is the alu_minus step. Slot 1 is "empty" at that point, not a flag-register
// animation.
TEST_F(EngineTest, StackAluStepsLightNoFlag) {
  load({{"0100", "PUSH AX"}}, "0101");
  f().set(F::e_sp, "0200");
  for (int i = 0; i < 8; ++i) click();
  EXPECT_EQ(f().anim_slots[0], "alu_minus");
  EXPECT_EQ(f().anim_slots[1], "empty");  // the ALU animation ends before the flag register
}

// CALL: the displacement like a near jump, IP pushed through the internal data bus, IP
// takes the target; RET pops it back.
TEST_F(EngineTest, CallPushesTheReturnAddressAndRetPopsIt) {
  load({{"0100", "CALL 0104"}, {"0103", "NOP"}, {"0104", "RET"}}, "0105");
  f().set(F::e_sp, "0200");
  const std::vector<T> call = run_instruction();
  EXPECT_EQ(fetched_bytes(call), (std::vector<std::string>{"E8", "01", "00"}));
  EXPECT_EQ(call.size(), 32u);
  EXPECT_EQ(call[23].anim, "mdr2");
  EXPECT_EQ(call.back().anim, "ip");
  EXPECT_EQ(text(F::e_ip), "0104");
  EXPECT_EQ(text(F::e_sp), "01FE");
  EXPECT_EQ(cell(0x1FE), "03");
  EXPECT_EQ(cell(0x1FF), "01");
  EXPECT_EQ(f().current_line, 2);
  const std::vector<T> ret = run_instruction();
  EXPECT_EQ(ret.size(), 22u);
  EXPECT_EQ(ret.back().anim, "reg1");
  EXPECT_EQ(text(F::e_ip), "0103");
  EXPECT_EQ(text(F::e_sp), "0200");
  EXPECT_EQ(f().current_line, 1);
}

// POPF marks each changed flag red until its last step.
TEST_F(EngineTest, PopfMarksChangedFlagsUntilItsLastStep) {
  // The popped word 0801 has carry in its low byte and overflow (bit 11) in its high byte, so only
  // those two flags change and turn red while zero keeps its colour. Two more calls end the
  // instruction, turn both fonts back to normal and leave SP at 0202.
  load({{"0100", "POPF"}}, "0101");
  f().set(F::e_sp, "0200");
  cell(0x200) = "01";
  cell(0x201) = "08";
  for (int i = 0; i < 20; ++i) click();
  EXPECT_EQ(text(F::carry), "1");
  EXPECT_EQ(text(F::overflow), "1");
  EXPECT_EQ(f().field(F::carry).font, Colour::red);
  EXPECT_EQ(f().field(F::overflow).font, Colour::red);
  EXPECT_EQ(f().field(F::zero).font, Colour::normal);
  click();
  click();
  EXPECT_EQ(f().micro_step, 0);
  EXPECT_EQ(f().field(F::carry).font, Colour::normal);
  EXPECT_EQ(f().field(F::overflow).font, Colour::normal);
  EXPECT_EQ(text(F::e_sp), "0202");
}

// LOOP counts CX down first, then decides at IP before the displacement is on the bus.
TEST_F(EngineTest, LoopCountsDownThenTakesIpBeforeTheDisplacement) {
  load({{"0100", "LOOP 0100"}}, "0102");
  f().set(F::e_c_l, "02");
  std::vector<std::string> anims;
  for (const T& row : run_instruction()) anims.push_back(row.anim);
  EXPECT_EQ(anims, (std::vector<std::string>{"mar1", "address_bus", "ip", "data_bus1", "mdr1",
                                             "ir1", "alu2", "alu_minus", "reg2", "mar1",
                                             "address_bus", "ip", "data_bus1", "mdr1"}));
  EXPECT_EQ(text(F::e_c_l), "01");
  EXPECT_EQ(text(F::e_ip), "0100");
  EXPECT_EQ(text(F::e_db), "FE");
  EXPECT_EQ(f().current_line, 0);
  run_instruction();
  EXPECT_EQ(text(F::e_c_l), "00");
  EXPECT_EQ(text(F::e_ip), "0102");
  EXPECT_EQ(f().current_line, 1);
}

}  // namespace
}  // namespace emu::test
