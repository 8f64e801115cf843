/*
 * Builds the prediction questions: before a call, which transfer it will animate; before an
 * instruction, which value it will write. Each question is worked out on a Lookahead, a copy of
 * the machine and narration whose error boxes go to a NullHost, so the session itself is
 * untouched. Answering rebuilds the question from the same state, then performs the call or
 * instruction on the real session and records the score and verdict in emu.prediction. No question
 * is asked during a continuous or fast run.
 */
#include "emulator/predict.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "emulator/emulator.h"
#include "emulator/run_control.h"
#include "engine/sequencer.h"
#include "machine/instruction_forms.h"
#include "machine/registers.h"

namespace emu {

namespace {

// Moves every datapath makes, from the narration table, after the instruction's own.
constexpr StepKind kCommonMoves[] = {
    StepKind::opcode_address,    StepKind::fetch_mdr,    StepKind::opcode_to_ir1,
    StepKind::fetch_address_bus, StepKind::ip_increment, StepKind::alu_from_mdr,
    StepKind::mdr_from_alu,      StepKind::mar_from_ear, StepKind::ear_from_alu,
};

// A copy of the machine to look ahead on; its errors go nowhere.
struct Lookahead {
  // Only the machine and the narration are taken; the rest of the copy is default-built.
  explicit Lookahead(const Emulator& from) {
    emu.machine = from.machine;
    emu.set_narration(from.narration());
    emu.host = &host;
  }
  // One call; false when it performed no step or stopped at an error box.
  bool call() {
    try {
      // The default options narrate, so the copy's narration holds the steps the questions read.
      return step_handler(emu).count > 0;
    } catch (const ConversionError&) {
      return false;
    }
  }
  // Calls until the running instruction has ended.
  void finish_instruction() {
    // micro_step 0 marks the end of an instruction. The limit stops a machine that never returns
    // there.
    for (int i = 0; i < kInstructionStepCallLimit && emu.machine.form1.micro_step != 0; ++i)
      if (!call()) return;
  }
  NullHost host;
  Emulator emu;
};

bool moves_value(const NarratedStep& step) { return !narration_entry(step.kind).animation.empty(); }

// The step whose animation the call plays: its last step that moves a value.
const NarratedStep* played_step(std::span<const NarratedStep> call) {
  // Searched from the end. When no step moves a value, the last step stands; null only for a call
  // with no steps.
  for (auto it = call.rbegin(); it != call.rend(); ++it)
    if (moves_value(*it)) return &*it;
  return call.empty() ? nullptr : &call.back();
}

bool predicting(const Emulator& emu) {
  return emu.prediction.on && !continuous_run_on(emu) && !fast_run_on(emu);
}

std::uint64_t mix(std::uint64_t hash, std::string_view text) {
  // Each byte is xored in, then multiplied. The extra 0xFF after each text separates the texts, so
  // ("ab","c") and ("a","bc") hash differently.
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ULL;
  return (hash ^ 0xFF) * 0x100000001B3ULL;
}

// The order of the choices: a function of the row, micro_step and current_line alone, so
// the same moment of a replay asks the same.
void order_choices(TransferQuestion& q, const InstrRow& row, int micro_step, int current_line) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const std::string& column : row) hash = mix(hash, column);
  hash = mix(hash, std::to_string(micro_step));
  hash = mix(hash, std::to_string(current_line));
  // A shuffle from the last slot down, each j drawn in [0, i] from the top bits of a linear
  // congruential step. The right answer's index follows its swaps: with right 0, i 3 and j 0,
  // choices 3 and 0 swap and right becomes 3.
  for (int i = kPredictChoices - 1; i > 0; --i) {
    hash = hash * 6364136223846793005ULL + 1442695040888963407ULL;
    const int j = static_cast<int>((hash >> 33) % static_cast<std::uint64_t>(i + 1));
    std::swap(q.choices[static_cast<std::size_t>(i)], q.choices[static_cast<std::size_t>(j)]);
    if (q.right == i)
      q.right = j;
    else if (q.right == j)
      q.right = i;
  }
}

void add_distinct(std::vector<std::string>& list, std::string text) {
  // The first occurrence keeps its place, so the list stays in the order it was built.
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(std::move(text));
}

std::string register_print_name(const RegisterEntry& reg) {
  // When reg.low is set, the entry's own name; otherwise its field's name.
  return reg.low ? std::string(reg.name) : std::string(field_name(reg.field));
}

// The item the row writes, read from the machine after the instruction.
ValueQuestion written_item(const Emulator& after) {
  const InstrRow& row = after.narration().instruction_row;
  const std::string& mnemonic = row[Column::mnemonic];
  const TForm1& f = after.machine.form1;
  // These write only the carry, one digit wide.
  if (mnemonic == "CLC" || mnemonic == "STC" || mnemonic == "CMC")
    return {"carry", 1, f.text(FieldId::carry)};
  // Only an instruction with a class, whose class text does not start with 'J', and that is not
  // CMP, counts as writing its first operand.
  const bool writes_operand = class_id(row[Column::instr_class]) != ClassId::none &&
                              row[Column::instr_class][0] != 'J' && mnemonic != "CMP";
  if (writes_operand) try {
      if (const RegisterEntry* reg = find_register(row[Column::op1]))
        return {register_print_name(*reg), reg->word ? 4 : 2, read_register(f, *reg)};
      // A memory operand: the cells the instruction's write steps named, low byte first.
      std::vector<std::string> addresses;
      // values[1] of a memory_write step is taken as the written address.
      for (const NarratedStep& step : after.narration().steps)
        if (step.kind == StepKind::memory_write) addresses.push_back(step.values[1]);
      if (!addresses.empty()) {
        std::string value;
        // Each cell is put in front, so the last-written cell ends leftmost: cells 34 then 12 give
        // "1234", four digits wide.
        for (const std::string& address : addresses)
          value.insert(0, hex2(to_int(after.machine.form3.memory_cells.text(to_int(address)))));
        return {"mem." + addresses.front(), static_cast<int>(addresses.size()) * 2, value};
      }
    } catch (const ConversionError&) {
      // A cell that holds no number: ask for the instruction pointer instead.
    }
  // Reached too when nothing is written, or no write step names a cell.
  return {"e_ip", 4, f.text(FieldId::e_ip)};
}

}  // namespace

std::optional<TransferQuestion> transfer_question(const Emulator& emu) {
  if (!predicting(emu)) return std::nullopt;
  auto ahead = std::make_unique<Lookahead>(emu);
  // No question when the next call performs no step or stops at an error.
  if (!ahead->call()) return std::nullopt;
  const NarratedStep* next = played_step(ahead->emu.narration().call());
  if (!next) return std::nullopt;
  const std::string right = step_transfer(*next);
  const InstrRow row = ahead->emu.narration().instruction_row;

  // The rest of the instruction's transfers, then the ones done before, nearest first.
  const std::size_t done = ahead->emu.narration().steps.size();
  ahead->finish_instruction();
  const auto& steps = ahead->emu.narration().steps;
  std::vector<std::string> list{right};
  for (std::size_t i = std::min(done, steps.size()); i < steps.size(); ++i)
    if (moves_value(steps[i])) add_distinct(list, step_transfer(steps[i]));
  for (std::size_t i = std::min(done, steps.size()); i-- > 0;)
    if (moves_value(steps[i])) add_distinct(list, step_transfer(steps[i]));
  // The common moves fill the list when the instruction has too few distinct transfers of its own.
  for (StepKind kind : kCommonMoves)
    add_distinct(list, std::string(narration_entry(kind).transfer));

  TransferQuestion q;
  // Relies on the list holding at least kPredictChoices texts. The right answer, list[0], lands in
  // choices[0].
  for (int i = 0; i < kPredictChoices; ++i)
    q.choices[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i)];
  // Ordered by the real session's moment, which the replay meets again.
  order_choices(q, row, emu.machine.form1.micro_step, emu.machine.form1.current_line);
  return q;
}

bool transfer_question_open(const Emulator& emu) {
  if (!predicting(emu)) return false;
  auto ahead = std::make_unique<Lookahead>(emu);
  // The same test as transfer_question, without building the choices.
  return ahead->call() && played_step(ahead->emu.narration().call()) != nullptr;
}

std::optional<ValueQuestion> value_question(const Emulator& emu) {
  if (!predicting(emu)) return std::nullopt;
  auto ahead = std::make_unique<Lookahead>(emu);
  if (!ahead->call()) return std::nullopt;
  ahead->finish_instruction();
  return written_item(ahead->emu);
}

std::optional<PredictAnswer> answer_transfer(Emulator& emu, int k) {
  const std::optional<TransferQuestion> q = transfer_question(emu);
  if (!q) return std::nullopt;
  // The question is made from the state before the step; only then is the step taken.
  micro_step(emu);
  ++emu.prediction.asked;
  const bool right = k == q->right;
  emu.prediction.right += right;
  // The verdict keeps the right choice's text, shown when the answer is wrong.
  emu.prediction.verdict = PredictAnswer{right, q->choices[static_cast<std::size_t>(q->right)]};
  emu.prediction.typed_not_hex = false;
  return emu.prediction.verdict;
}

std::optional<PredictAnswer> answer_value(Emulator& emu, unsigned value) {
  const std::optional<ValueQuestion> q = value_question(emu);
  if (!q) return std::nullopt;
  instruction_step(emu);
  ++emu.prediction.asked;
  bool right = false;
  // A value field holding no number leaves `right` false.
  try {
    right = value == static_cast<unsigned>(to_int(q->value));
  } catch (const ConversionError&) {
    // A field holding no number matches no answer.
  }
  emu.prediction.right += right;
  // A carry question gives, for example, "carry=1".
  emu.prediction.verdict = PredictAnswer{right, q->name + "=" + q->value};
  emu.prediction.typed_not_hex = false;
  return emu.prediction.verdict;
}

std::optional<unsigned> typed_hex_value(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  // Spaces, tabs, CR and LF are trimmed at both ends: " 1a \n" gives 0x1A, 26.
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // At most four hex digits, so the value is at most 0xFFFF and stoul cannot fail.
  if (text.size() > 4 || text.find_first_not_of("0123456789ABCDEFabcdef") != std::string_view::npos)
    return std::nullopt;
  return static_cast<unsigned>(std::stoul(std::string(text), nullptr, 16));
}

std::optional<PredictAnswer> answer_typed_value(Emulator& emu, std::string_view text) {
  const std::optional<unsigned> value = typed_hex_value(text);
  // Text that is not hex performs no instruction; the flag makes verdict_text show the wrong-hex
  // message.
  if (value) return answer_value(emu, *value);
  emu.prediction.verdict.reset();
  emu.prediction.typed_not_hex = true;
  return std::nullopt;
}

std::string verdict_text(const Emulator& emu) {
  const std::optional<PredictAnswer>& verdict = emu.prediction.verdict;
  const Language language = emu.machine.form1.language;
  // Checked before the verdict, which answer_typed_value cleared.
  if (emu.prediction.typed_not_hex)
    return std::string(message_text(MessageKey::wrong_hex_alert, language));
  // Empty before any answer, and after a toggle.
  if (!verdict) return {};
  if (verdict->right) return std::string(message_text(MessageKey::prediction_right, language));
  return format_message(MessageKey::prediction_wrong, language, {verdict->correct});
}

void set_predict(Emulator& emu, bool on) {
  // Switching clears the verdict but keeps the score.
  emu.prediction.on = on;
  emu.prediction.verdict.reset();
  emu.prediction.typed_not_hex = false;
}

void toggle_predict(Emulator& emu) { set_predict(emu, !emu.prediction.on); }

// Clears only the counts; the on state and the verdict stay.
void reset_score(Emulator& emu) {
  emu.prediction.right = 0;
  emu.prediction.asked = 0;
}

}  // namespace emu
