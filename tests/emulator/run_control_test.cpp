/*
 * Tests the run commands (instruction step, fast run, continuous run by timer ticks, run to the
 * caret and stop) against the single micro step they are made of. Each test starts a fresh
 * emulator on a recording host; load types a program and then seeds registers and memory. Most
 * checks copy the emulator before a command, repeat micro_step on the copy, and compare the two.
 * Others cover breakpoints, the instruction limit, status lines, locked registers and error boxes,
 * and the first test checks that kPrograms together reach every instruction class.
 */
#include "emulator/run_control.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "animation/player.h"
#include "emulator/program_fixture.h"
#include "emulator/register_handlers.h"
#include "engine/class_registry.h"

namespace emu::test {
namespace {

using F = FieldId;

// Every instruction form, a few a program; registers and memory hold values first.
const std::vector<std::vector<std::string>> kPrograms = {
    {"MOV AL,5", "MOV BL,AL", "MOV CX,1234", "MOV DX,CX", "MOV AH,[0010]", "JMP 0300"},
    {"MOV AX,[0010]", "MOV [0020],AL", "MOV [0022],BX", "MOV BY[0030],7", "MOV WO[0032],ABCD"},
    {"MOV AL,[0010+BX]", "MOV DX,[0010+SI]", "MOV [0040+DI],CL", "MOV [0040+BP],DX",
     "MOV BY[0050+BX],9", "MOV WO[0050+SI],1234"},
    {"ADD AL,5", "ADD BX,1234", "ADD AL,BL", "ADD CX,DX", "ADD AL,[0010]", "ADD DX,[0010+BX]"},
    {"ADD [0020],AL", "ADD [0020+SI],BX", "ADD BY[0030],7", "ADD WO[0032+DI],1234"},
    {"ADC AL,5", "ADC BX,1", "STC", "ADC AL,BL", "ADC CX,[0010]", "ADC [0020],DL"},
    {"SUB AL,5", "SUB BX,1234", "SUB AL,BL", "SUB CX,DX", "SUB AL,[0010]", "SUB DX,[0010+BX]"},
    {"SUB [0020],AL", "SUB [0020+SI],BX", "SUB BY[0030],7", "SUB WO[0032+DI],1234"},
    {"SBB AL,5", "STC", "SBB BX,1", "SBB AL,BL", "CMP AL,5", "CMP CX,[0010]", "CMP [0020],AL"},
    {"INC AL", "INC BX", "DEC CL", "DEC DX", "INC AH", "DEC SI"},
    {"CMP AL,81", "JE @3", "MOV AL,1", "JNE @6", "MOV AL,2", "JMP @7", "MOV AL,3", "CLC", "CMC"},
    {"CMP AL,1", "JB @3", "JA @4", "JS @5", "JNS @6", "JL @7", "JG @8", "JZ @9", "JNZ @10",
     "JNGE @11", "CLC"},
    {"MOV CL,3", "DEC CL", "JNE @1", "MOV BL,CL"},
    {"MOV SP,0200", "PUSH AX", "PUSH WO[0010+BX]", "PUSHF", "POPF", "POP WO[0020]", "POP DX",
     "NOP"},
    {"MOV SP,0200", "CALL P", "JMP @5", "P: INC AL", "RET", "MOV CX,3", "LOOP @6", "LOOPE @8",
     "LOOPNE @9", "JCXZ @10", "CLC"},
    {"CMP AL,1", "JO @9", "JNO @9", "JAE @9", "JBE @9", "JP @9", "JNP @9", "JGE @9", "JLE @9",
     "CLC"},
    {"AND AL,[0010]", "OR BX,[0010+SI]", "XOR [0020],CX", "AND CX,DX", "OR BY[0030],0F",
     "XOR AX,00FF", "AND [0020+BX],DL", "XOR AL,AL", "OR BL,80"},
    {"TEST AL,[0010]", "TEST BX,[0010+SI]", "TEST [0020],CX", "TEST CX,DX", "TEST BY[0030],0F",
     "TEST AX,00FF", "TEST [0020+BX],DL", "TEST AL,AL", "TEST BL,80"},
    {"NOT AL", "NOT BX", "NOT BY[0010]", "NEG CL", "NEG DX", "NEG WO[0010+SI]"},
    {"MOV CL,3", "SHL AL,1", "SAR BX,1", "ROL WO[0010],1", "RCR DL,CL", "SHR SI,CL",
     "ROR BY[0010+BX],CL"},
    {"MOV BL,7", "MUL BL", "MUL CX", "MUL BY[0010]", "MOV AX,0015", "DIV BL", "MOV DX,0000",
     "MOV CX,0003", "DIV CX", "MOV AX,0010", "MOV BY[0010],2", "DIV BY[0010]"},
};

// Each test gets its own RecordingHost, whose messages and errors lists show what the user would
// have been told.
class RunControlTest : public ::testing::Test {
 protected:
  void SetUp() override { start_up(emu, host); }

  void load(const std::vector<std::string>& lines) {
    // ASSERT_TRUE in a void helper returns from load only, not from the calling test.
    ASSERT_TRUE(type_program(emu, lines));
    seed_values(emu);
  }

  RecordingHost host;
  Emulator emu;
};

TEST_F(RunControlTest, TheProgramsCoverEveryClass) {
  // type_program begins each program with new_program, so rows 0 to size-1 hold only the lines of
  // the program just typed.
  std::set<ClassId> seen;
  for (const auto& program : kPrograms) {
    ASSERT_TRUE(type_program(emu, program)) << program.front();
    for (std::size_t r = 0; r < program.size(); ++r)
      seen.insert(class_id(emu.machine.form1.instr_table[r][Column::instr_class]));
  }
  // Class 0 is none and is skipped; every other id below kClassIdCount must appear in some
  // program, so a class added to the registry needs a line in kPrograms.
  for (std::size_t c = 1; c < kClassIdCount; ++c)  // every class but none
    EXPECT_TRUE(seen.contains(static_cast<ClassId>(c))) << "class number " << c;
}

TEST_F(RunControlTest, AnInstructionStepLandsWhereTheSameSingleStepsLand) {
  for (const auto& program : kPrograms) {
    SCOPED_TRACE(program.front());
    load(program);
    // The copy is taken after seeding, so both machines start from the same registers and memory.
    Emulator stepped = emu;
    // The loop breaks as soon as a status line appears; the check after it makes sure every
    // program ends within 40 instructions.
    for (int instruction = 0; instruction < 40; ++instruction) {
      instruction_step(emu);
      int calls = 0;
      // do-while: each instruction starts with micro_step at 0, so at least one call is needed
      // before the test of micro_step != 0 means anything.
      do {
        micro_step(stepped);
        ++calls;
      } while (stepped.machine.form1.micro_step != 0 && stepped.machine.form1.status_line.empty() && calls < 200);
      // Whole forms are compared, which is stricter than difference().
      ASSERT_TRUE(emu.machine.form1 == stepped.machine.form1) << "after instruction " << instruction;
      ASSERT_TRUE(emu.machine.form3 == stepped.machine.form3);
      if (!emu.machine.form1.status_line.empty()) break;
    }
    // Every program must reach the end-of-program status, including the first one, whose JMP 0300
    // leaves the typed lines.
    EXPECT_EQ(emu.machine.form1.status_line, "Τέλος προγράμματος");
  }
}

TEST_F(RunControlTest, AnInstructionStepFromTheMiddleEndsTheRunningInstruction) {
  load({"MOV AL,[0010]", "MOV BL,5"});
  // Five micro steps stop part way through the memory read of the first MOV.
  for (int i = 0; i < 5; ++i) micro_step(emu);
  instruction_step(emu);
  EXPECT_EQ(emu.machine.form1.micro_step, 0);
  EXPECT_EQ(emu.machine.form1.current_line, 1);
  // seed_values puts hex2((0x10*37)&0xFF) = hex2(0x250 & 0xFF) = "50" in cell 0x10, so AL must
  // read 50.
  EXPECT_EQ(emu.machine.form1.text(F::e_a_l), emu.machine.form3.memory_cells.text(0x10));
}

TEST_F(RunControlTest, AFastRunEndsWhereAStepByStepRunEnds) {
  // Fixed seeds make each random program repeatable; a seed whose conditional jump fell out of
  // reach is skipped. The same emu is reused, and type_program clears it with new_program.
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    if (!load_random_program(emu, rng)) continue;
    Emulator stepped = emu;
    fast_run(emu);
    // Forward-only jumps make every random program end, so 10,000 calls is only a guard.
    for (int calls = 0; stepped.machine.form1.status_line.empty() && calls < 10'000; ++calls)
      micro_step(stepped);
    // difference() lists each mismatch and is empty when the machines agree; the seed is printed
    // so a failure can be repeated.
    ASSERT_EQ(difference(emu, stepped), "") << "seed " << seed;
    EXPECT_EQ(emu.machine.form1.status_line, "Τέλος προγράμματος");
    // No animation is left playing.
    EXPECT_FALSE(emu.machine.form1.Timer1.enabled());
    for (const Picture& p : emu.machine.form1.pictures) EXPECT_FALSE(p.highlighted);
  }
}

TEST_F(RunControlTest, TheRunClickPerformsNoStepAndTheFirstTickContinuesTheInstruction) {
  load({"MOV AL,5", "MOV BL,6"});
  Emulator stepped = emu;
  // Four micro steps put both machines at the same place inside the first MOV.
  for (int i = 0; i < 4; ++i) {
    micro_step(emu);
    micro_step(stepped);
  }
  const TForm1 before = emu.machine.form1;
  // The click only starts the run: IP and micro_step must keep their values until a tick.
  start_continuous_run(emu);
  EXPECT_TRUE(continuous_run_on(emu));
  EXPECT_EQ(emu.machine.form1.fields[static_cast<int>(F::e_ip)].text, before.text(F::e_ip));
  EXPECT_EQ(emu.machine.form1.micro_step, before.micro_step);
  // One tick must equal exactly one micro step.
  run_tick(emu);
  micro_step(stepped);
  EXPECT_EQ(difference(emu, stepped), "");
  while (continuous_run_on(emu)) run_tick(emu);
  EXPECT_EQ(emu.machine.form1.text(F::e_ip), "0104");
  EXPECT_EQ(emu.machine.form1.text(F::e_b_l), "06");
  EXPECT_EQ(emu.machine.form1.status_line, "Τέλος προγράμματος");
}

TEST_F(RunControlTest, RunsStopBeforeABreakpointAndARunStartedOnOneMovesOn) {
  load({"MOV AL,1", "MOV BL,2", "MOV CL,3", "MOV DL,4"});
  set_breakpoint(emu, 2, true);
  start_continuous_run(emu);
  while (continuous_run_on(emu)) run_tick(emu);
  EXPECT_EQ(emu.machine.form1.current_line, 2);
  EXPECT_EQ(emu.machine.form1.micro_step, 0);
  EXPECT_EQ(emu.machine.form1.text(F::e_b_l), "02");
  EXPECT_EQ(emu.machine.form1.text(F::e_c_l), "00");
  EXPECT_EQ(emu.machine.form1.status_line, "Σημείο διακοπής: 0104");

  fast_run(emu);  // started on the breakpoint: moves on to the end
  EXPECT_EQ(emu.machine.form1.text(F::e_d_l), "04");
  EXPECT_EQ(emu.machine.form1.status_line, "Τέλος προγράμματος");

  emu.machine.form1.current_line = 0;
  emu.machine.form1.set(F::e_ip, "0100");
  set_breakpoint(emu, 0, true);
  fast_run(emu);  // a run started on a breakpoint moves on, then meets the next
  EXPECT_EQ(emu.machine.form1.current_line, 2);
  EXPECT_EQ(emu.machine.form1.status_line, "Σημείο διακοπής: 0104");
}

TEST_F(RunControlTest, ABreakpointOnALineWithoutAnInstructionFiresOnceOneIsTyped) {
  load({"MOV AL,1", "MOV BL,2"});
  set_breakpoint(emu, 2, true);  // the empty line after the program
  fast_run(emu);
  EXPECT_EQ(emu.machine.form1.status_line, "Τέλος προγράμματος");
  new_program(emu);
  EXPECT_FALSE(has_breakpoint(emu, 2));
}

TEST_F(RunControlTest, RunToTheCaretStopsThereOnceAndForgetsTheLine) {
  load({"MOV CL,3", "DEC CL", "JNE 0102", "MOV BL,CL"});
  fast_run(emu, 3);
  EXPECT_EQ(emu.machine.form1.current_line, 3);
  EXPECT_EQ(emu.machine.form1.status_line, "Σημείο διακοπής: 0106");
  // -1 means no run-to-caret line is pending: the target is used once and then forgotten.
  EXPECT_EQ(emu.run.one_time_break, -1);
  fast_run(emu, 1);  // the loop is over: the run ends with the program
  EXPECT_EQ(emu.machine.form1.status_line, "Τέλος προγράμματος");
}

TEST_F(RunControlTest, AnEndlessLoopEndsAfterAMillionInstructions) {
  load({"INC AL", "JMP 0100"});
  fast_run(emu);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Το πρόγραμμα σταμάτησε μετά από 1.000.000 εντολές.");
  // The message shows the limit, one million instructions; the run stops on an instruction
  // boundary with micro_step at 0.
  EXPECT_EQ(emu.run.instructions, kFastRunInstructionLimit);
  EXPECT_EQ(emu.machine.form1.micro_step, 0);
  EXPECT_FALSE(fast_run_on(emu));
  EXPECT_FALSE(emu.machine.form1.Timer1.enabled());
}

TEST_F(RunControlTest, StopEndsARunAndOtherwiseDoesNothing) {
  load({"INC AL", "JMP 0100"});
  // Stop with nothing running must leave the whole emulator equal to its copy.
  const Emulator before = emu;
  stop_run(emu);
  EXPECT_TRUE(emu == before);
  start_continuous_run(emu);
  run_tick(emu);
  stop_run(emu);
  EXPECT_FALSE(continuous_run_on(emu));
  start_fast_run(emu);
  // continue_fast_run returns true while the run goes on, even with no time budget; after stop it
  // returns false whatever the budget.
  EXPECT_TRUE(continue_fast_run(emu, std::chrono::nanoseconds(0)));
  stop_run(emu);
  EXPECT_FALSE(fast_run_on(emu));
  EXPECT_FALSE(continue_fast_run(emu, std::chrono::seconds(1)));
}

TEST_F(RunControlTest, AFastRunSaysSoWhileItIsOnAndStopTakesItsStatusAway) {
  load({"JMP 0100"});
  start_fast_run(emu);
  EXPECT_EQ(emu.machine.form1.status_line, "Γρήγορη εκτέλεση… (Esc: Διακοπή)");
  EXPECT_TRUE(continue_fast_run(emu, std::chrono::milliseconds(1)));
  EXPECT_EQ(emu.machine.form1.status_line, "Γρήγορη εκτέλεση… (Esc: Διακοπή)");
  stop_run(emu);
  EXPECT_EQ(emu.machine.form1.status_line, "");
}

TEST_F(RunControlTest, TypingIntoALockedRegisterSaysHowToUnlockIt) {
  load({"MOV AL,5"});
  // After one micro step the registers are locked.
  micro_step(emu);
  ASSERT_TRUE(emu.machine.form1.registers_locked);
  const std::string before = emu.machine.form1.text(F::e_a_h);
  field_typed(emu, F::e_a_h, "7");
  EXPECT_EQ(emu.machine.form1.text(F::e_a_h), before);
  EXPECT_EQ(emu.machine.form1.status_line,
            "Οι καταχωρητές είναι κλειδωμένοι: Εμφάνιση > \"Επαναπροσδιορισμός Καταχωρητών\" "
            "τους ξεκλειδώνει.");
  // An always read-only field of the datapath says nothing.
  emu.machine.form1.status_line.clear();
  // e_ip is read-only in the datapath and gives no hint.
  field_typed(emu, F::e_ip, "7");
  EXPECT_EQ(emu.machine.form1.status_line, "");
}

TEST_F(RunControlTest, AStepDuringAContinuousRunStopsItFirst) {
  load({"MOV AL,1", "MOV BL,2"});
  start_continuous_run(emu);
  run_tick(emu);
  micro_step(emu);
  EXPECT_FALSE(continuous_run_on(emu));
  // The tick made one micro step and the step a second one, so micro_step reads 2 after the run
  // was stopped.
  EXPECT_EQ(emu.machine.form1.micro_step, 2);
  start_continuous_run(emu);
  instruction_step(emu);
  EXPECT_FALSE(continuous_run_on(emu));
  EXPECT_EQ(emu.machine.form1.current_line, 1);
}

TEST_F(RunControlTest, AnErrorBoxEndsEveryRunAndInstructionStep) {
  load({"MOV AL,[0010+BX]", "MOV CL,1"});
  // "ZZ" is not hex, so forming the address [0010+BX] brings up an error box.
  emu.machine.form1.set(F::e_b_l, "ZZ");
  start_continuous_run(emu);
  // The 40-tick cap keeps the loop finite if the error never stops the run.
  for (int i = 0; i < 40 && continuous_run_on(emu); ++i) run_tick(emu);
  EXPECT_FALSE(continuous_run_on(emu));
  EXPECT_EQ(host.errors.size(), 1u);
  // Each later error ends the command that met it, in the middle of the instruction.
  fast_run(emu);
  EXPECT_EQ(host.errors.size(), 2u);
  EXPECT_FALSE(fast_run_on(emu));
  EXPECT_NE(emu.machine.form1.micro_step, 0);
  EXPECT_EQ(emu.machine.form1.status_line, "");
}

TEST_F(RunControlTest, BreakpointsFollowTheirLinesThroughEdits) {
  ASSERT_TRUE(type_program(emu, {"MOV AL,1", "MOV BL,2", "MOV CL,3", "MOV DL,4"}));
  set_breakpoint(emu, 1, true);
  set_breakpoint(emu, 3, true);
  // Line 0 deleted: every line moves up.
  editor_replace_lines(emu, {"MOV BL,2", "MOV CL,3", "MOV DL,4", ""}, 0);
  EXPECT_TRUE(has_breakpoint(emu, 0));
  EXPECT_TRUE(has_breakpoint(emu, 2));
  EXPECT_FALSE(has_breakpoint(emu, 1));
  // Lines 1 and 2 joined: line 2 is gone with its breakpoint.
  editor_replace_lines(emu, {"MOV BL,2", "MOV CL,3MOV DL,4", ""}, 1);
  EXPECT_TRUE(has_breakpoint(emu, 0));
  EXPECT_FALSE(has_breakpoint(emu, 1));
  EXPECT_FALSE(has_breakpoint(emu, 2));
  // Reloading keeps the breakpoint where the edits left it.
  reload_program(emu);
  EXPECT_TRUE(has_breakpoint(emu, 0));
}

}  // namespace
}  // namespace emu::test
