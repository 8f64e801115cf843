#pragma once
// The core's user-visible texts in both languages, one table. A text may hold the
// placeholders {0} ... {9}, filled with the values of the moment by format_message.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace emu {

enum class Language : std::uint8_t { el, en };

// "el" or "en".
std::string_view language_code(Language language);
// The language of "el" or "en"; nothing for any other text.
std::optional<Language> language_from_code(std::string_view code);

// clang-format off
enum class MessageKey : std::uint16_t {
  // Phases of a step.
  phase_fetch, phase_address, phase_execute,

  // One sentence per kind of step (see animation/narration.h for the values each takes).
  step_opcode_address, step_byte_address, step_fetch_address_bus, step_ip_increment,
  step_fetch_byte, step_no_addressing_byte, step_fetch_mdr, step_opcode_to_ir1,
  step_modrm_to_ir2, step_address_byte, step_immediate_byte, step_condition_false,
  step_jump_taken,
  step_mar_from_adr, step_alu_from_adr, step_alu_from_base, step_address_add,
  step_ear_from_alu, step_mar_from_ear, step_ear_increment, step_adr_increment,
  step_adr_again,
  step_memory_address_bus, step_memory_read, step_memory_mdr, step_data_to_scr,
  step_memory_write, step_mdr_from_scr, step_mdr_from_register, step_mdr_from_alu,
  step_register_from_mdr, step_register_from_scr, step_register_from_register,
  step_register_from_alu, step_alu_from_register, step_alu_from_register_and_one,
  step_alu_from_mdr, step_alu_from_scr, step_alu_add, step_alu_subtract, step_carry_flag,
  step_condition_true, step_jump_done, step_register_from_alu_low,
  step_alu_logic, step_alu_invert, step_alu_negate, step_alu_shift_count, step_alu_shift,
  step_alu_from_accumulator, step_alu_multiply, step_alu_divide, step_accumulator_from_alu,

  // The running instruction in plain words: {0} the line's text, then the operands.
  says_mov, says_add, says_adc, says_sub, says_sbb, says_cmp, says_inc, says_dec,
  says_jmp, says_jump_if, says_clc, says_stc, says_cmc,
  says_and, says_or, says_xor, says_test, says_not, says_neg, says_shift, says_mul, says_div,
  // What each shift or rotate does, inside says_shift.
  shift_shl, shift_shr, shift_sar, shift_rol, shift_ror, shift_rcl, shift_rcr,
  // Operands inside those sentences ({0} a register, an address or a value).
  operand_register, operand_register_to, operand_register_from,
  operand_byte, operand_byte_to, operand_byte_from,
  operand_word, operand_word_to, operand_word_from,
  operand_value,
  // Conditions of the conditional jumps.
  condition_je, condition_jne, condition_jb, condition_ja, condition_js, condition_jns,
  condition_jl, condition_jg,
  // The status line and the messages of a run ({0} the breakpoint line's address).
  status_program_ended, status_breakpoint, instruction_limit_reached, status_fast_run,
  status_registers_locked,

  // What a line's bytes are ({0} the bytes; for the addressing byte mod, reg, r/m and
  // what they mean).
  code_opcode, code_addressing, code_displacement, code_immediate, code_rm_register,
  code_direct_address, code_base_displacement, code_base_only,

  // The alerts and their title.
  alert_title, syntax_alert, wrong_address_alert, wrong_hex_alert,
  // Why a line was refused, one reason per refusal rule; the status line names the line.
  refusal_unknown_instruction, refusal_operand_count, refusal_sizes_differ,
  refusal_bad_operand, refusal_number_too_large, refusal_address_too_large,
  refusal_out_of_reach, refusal_segment_register, refusal_label_defined, refusal_bad_label,
  refusal_too_many_values, refusal_line_limit, refusal_address_used,
  status_refused_line,
  // Error boxes of a label when its instruction runs ({0} the line, {1} the name).
  label_undefined_error, label_out_of_reach_error, divide_error,
  // Paste ({0} the lines that did not fit).
  paste_too_large, paste_lines_dropped,
  // The instruction help's part on what a line may hold besides an instruction.
  help_syntax_title, help_labels, help_comments, help_directives, help_example_title,
  // Program files ({0} the path, or the most lines a program has).
  file_unreadable, file_too_large, file_not_text, program_too_long, file_not_saved,
  program_too_large_to_save,

  // Exercises ({0} the path, {1} the line, {2} what is wrong; {0} a case, {1} its failure).
  exercise_bad_line, no_exercise_open, check_passed, check_failed,
  // Predict mode ({0} right answers, {1} questions; {0} the right transfer or value).
  prediction_question, prediction_value_question, prediction_right, prediction_wrong, score,
  // A trace export that leaves out dropped calls ({0} how many, {1} its first call).
  trace_earlier_calls_left_out,

  // The stack, procedures and loops: their steps, sentences and conditions.
  step_alu_from_stack_pointer, step_stack_pointer_down, step_stack_pointer_up,
  step_stack_pointer_from_alu, step_ear_from_stack_pointer, step_mdr_from_pushed,
  step_flags_from_scr, step_ip_from_scr, step_alu_from_count, step_count_down,
  step_count_from_alu,
  says_nop, says_push, says_pop, says_pushf, says_popf, says_call, says_ret, says_loop_if,
  condition_jo, condition_jno, condition_jae, condition_jbe, condition_jp, condition_jnp,
  condition_jge, condition_jle, condition_loop, condition_loope, condition_loopne,
  condition_jcxz,
};
// clang-format on

struct Message {
  MessageKey key;
  std::string_view el;
  std::string_view en;
};

// Every entry, in the order of MessageKey.
std::span<const Message> messages();

std::string_view message_text(MessageKey key, Language language);

// The text with each {i} replaced by args[i] (a missing argument leaves the empty text).
std::string fill_placeholders(std::string_view text, std::span<const std::string> args);
std::string format_message(MessageKey key, Language language, std::span<const std::string> args);
std::string format_message(MessageKey key, Language language,
                           std::initializer_list<std::string> args = {});

}  // namespace emu
