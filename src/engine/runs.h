#pragma once
// The runs of micro-steps that every family shares, written once. Each builder gives the
// rows of the run numbered from its first step k; a class table places them with join().

#include <array>
#include <string_view>

#include "engine/step_table.h"
#include "machine/instr_table.h"

namespace emu {

// ---- Actions of the runs (runs.cpp) ----

void increment_ip(StepContext& ctx, const Step& s);        // e_ip := e_ip + 1
void ea_start(StepContext& ctx, const Step& s);            // latch to alu_in1 or to e_mar
void load_base(StepContext& ctx, const Step& s);           // alu_in2 := base of s.column
void add_address(StepContext& ctx, const Step& s);         // alu_out := alu_in1 + alu_in2
void read_memory(StepContext& ctx, const Step& s);         // e_db := the memory cell at e_mar
void write_memory(StepContext& ctx, const Step& s);        // e_db := e_mdr; cell := e_db
void next_address_first(StepContext& ctx, const Step& s);  // e_ear + 1 or latch + 1
void latch_to_mar(StepContext& ctx, const Step& s);        // e_mar := e_adr_h e_adr_l
void byte_writeback(StepContext& ctx, const Step& s);      // register of s.column := s.from
void word_writeback(StepContext& ctx, const Step& s);      // register := e_scr_h e_scr_l
void load_alu_operand(StepContext& ctx, const Step& s);    // s.to := register of s.column

// ---- Byte sources ----

std::string_view column_low(const StepContext& ctx, const Step& s);   // chars 3-4 of s.column
std::string_view column_high(const StepContext& ctx, const Step& s);  // chars 1-2 of s.column
std::string_view column_text(const StepContext& ctx, const Step& s);  // s.column as stored
// The opcode and the addressing byte the row's instruction form gives.
std::string_view form_opcode(const StepContext& ctx, const Step& s);
std::string_view form_modrm(const StepContext& ctx, const Step& s);

// ---- Path tests ----

bool has_base(const StepContext& ctx, const Step& s);  // s.column names a base register
bool no_base(const StepContext& ctx, const Step& s);
bool short_form(const StepContext& ctx, const Step& s);  // the form without addressing byte

// ---- Runs ----

using F = FieldId;
using K = StepKind;

// clang-format off

constexpr std::array<Step, 3> fetch_address(int k, const RunOptions& o = {}) {
  return place(std::array{
      move(k,     F::e_ip,  F::e_mar, "mar1").is(K::byte_address),
      move(k + 1, F::e_mar, F::e_ab,  "address_bus").is(K::fetch_address_bus),
      step(k + 2, increment_ip, "ip").is(K::ip_increment)}, o);
}

// `fetch_address`, the byte of `source` on the data bus, into MDR, into `target`.
constexpr std::array<Step, 6> byte_fetch(int k, ByteSource source, Column column, FieldId target,
                                         std::string_view target_animation, StepKind target_kind) {
  return join(
      fetch_address(k),
      show(k + 3, source).on(column).is(K::fetch_byte),
      move(k + 4, F::e_db,  F::e_mdr, "mdr1").is(K::fetch_mdr),
      move(k + 5, F::e_mdr, target,   target_animation).is(target_kind));
}

// Steps 1-6: the opcode of the row's form.
constexpr std::array<Step, 6> opcode_fetch(const RunOptions& o = {}) {
  auto run = byte_fetch(1, form_opcode, Column::instr_class, F::e_ir1, "ir1", K::opcode_to_ir1);
  run[0] = run[0].is(K::opcode_address);
  return place(run, o);
}

// Steps 7-12: the addressing byte of the row's form.
constexpr std::array<Step, 6> modrm_fetch() {
  return byte_fetch(7, form_modrm, Column::instr_class, F::e_ir2, "ir2", K::modrm_to_ir2);
}

// The two address bytes of `column`, low byte first, into the address latch.
constexpr std::array<Step, 12> disp_fetch(int k, Column column, const RunOptions& o = {}) {
  return place(join(
      byte_fetch(k,     column_low,  column, F::e_adr_l, "adr", K::address_byte),
      byte_fetch(k + 6, column_high, column, F::e_adr_h, "adr", K::address_byte)), o);
}

// An immediate of `column`: the low byte into e_scr_l and the high byte into e_scr_h.
constexpr std::array<Step, 12> imm_fetch_word(int k, Column column, const RunOptions& o = {}) {
  return place(join(
      byte_fetch(k,     column_low,  column, F::e_scr_l, "scr_l", K::immediate_byte),
      byte_fetch(k + 6, column_high, column, F::e_scr_h, "scr_h", K::immediate_byte)), o);
}

// The effective address of the latch and the base of `base_column` into e_mar; without a
// base the first step puts the latch into e_mar ("mar2") and presets k+5.
constexpr std::array<Step, 5> ea_calc(int k, Column base_column, const RunOptions& o = {},
                                      PresetKind no_base_preset = PresetKind::next) {
  return place(std::array{
      step(k, ea_start).on(base_column).when(no_base).preset_kind(no_base_preset, k + 5)
          .is(K::mar_from_adr, K::alu_from_adr),
      step(k + 1, load_base, "alu2").on(base_column).is(K::alu_from_base),
      step(k + 2, add_address, "alu_plus").is(K::address_add),
      move(k + 3, F::alu_out, F::e_ear, "ear1").is(K::ear_from_alu),
      move(k + 4, F::e_ear,   F::e_mar, "mar3").is(K::mar_from_ear)}, o);
}

constexpr std::array<Step, 3> mem_read(int k, const RunOptions& o = {}) {
  return place(std::array{
      move(k,     F::e_mar, F::e_ab, "address_bus").is(K::memory_address_bus),
      step(k + 1, read_memory, "data_bus1").is(K::memory_read),
      move(k + 2, F::e_db,  F::e_mdr, "mdr1").is(K::memory_mdr)}, o);
}

// e_mdr already holds the byte.
constexpr std::array<Step, 2> mem_write(int k, const RunOptions& o = {}) {
  return place(std::array{
      move(k,     F::e_mar, F::e_ab, "address_bus").is(K::memory_address_bus),
      step(k + 1, write_memory, "data_bus2").is(K::memory_write)}, o);
}
// The byte comes from a scratch half first ("mdr3").
constexpr std::array<Step, 3> mem_write(int k, FieldId scratch, const RunOptions& o = {}) {
  return place(std::array{
      move(k,     F::e_mar, F::e_ab,  "address_bus").is(K::memory_address_bus),
      move(k + 1, scratch,  F::e_mdr, "mdr3").is(K::mdr_from_scr),
      step(k + 2, write_memory, "data_bus2").is(K::memory_write)}, o);
}

// The address of a word's second byte into e_mar: k increments e_ear ("ear2") or the latch
// ("adr2"); k+1 (no base) and k+2 (base) move it into e_mar; both go on at k+3.
constexpr std::array<Step, 3> next_byte_address(int k, Column base_column) {
  return {
      step(k, next_address_first).on(base_column).when(has_base).next(k + 2).otherwise_next(k + 1)
          .is(K::ear_increment, K::adr_increment),
      step(k + 1, latch_to_mar, "mar2").guard().next(k + 3).is(K::mar_from_adr),
      move(k + 2, F::e_ear, F::e_mar, "mar3").guard().is(K::mar_from_ear)};
}

// clang-format on

// The register of `column` := `from` (a byte), or e_scr_h e_scr_l (a word); "reg1"; the end.
constexpr Step reg_writeback_byte(int k, Column column, FieldId from = F::e_mdr) {
  Step s = step(k, byte_writeback, "reg1").on(column).end().is(K::register_from_mdr);
  s.from = from;
  return s;
}
constexpr Step reg_writeback_word(int k, Column column) {
  return step(k, word_writeback, "reg1").on(column).end().is(K::register_from_scr);
}

// `input` (alu_in1 or alu_in2) := the register of `column`; slot 1 its pair name; "alu2".
constexpr Step alu_operand_load(int k, Column column, FieldId input) {
  Step s = step(k, load_alu_operand, "alu2").on(column).is(K::alu_from_register);
  s.to = input;
  return s;
}

}  // namespace emu
