#pragma once
// The main window as a model: every field, editor, picture, timer and the global
// state the subsystems share. The machine state is the text of these fields.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "machine/animation_id.h"
#include "machine/editor_history.h"
#include "machine/fields.h"
#include "machine/instr_table.h"
#include "machine/messages.h"
#include "machine/pictures.h"
#include "machine/widgets.h"

namespace emu {

inline constexpr int kAnimSlots = 5;

struct TForm1 {
  std::array<EditField, kFieldCount> fields{};
  Memo Memo1;          // the program
  Memo Memo2;          // the address column
  Timer Timer1{150};   // animation
  Timer Timer2{2000};  // continuous run
  TrackBar TrackBar1;
  std::string Label1;  // step duration in seconds
  std::array<Picture, kPictureCount> pictures{};

  // Global state of the program store and the sequencer.
  InstrTable instr_table{};
  // Lines that keep a text the assembler refused (a conditional jump pushed out of reach,
  // a line of an opened file that is no instruction); the editor shows them marked.
  std::array<bool, kTableRows> refused_lines{};
  // Lines a run stops before; each follows its line through edits, as the rows do.
  std::array<bool, kTableRows> breakpoints{};
  // What happened last, for the status line ("" when nothing to say).
  std::string status_line;
  // Why the last refused line was refused; nothing before any refusal, New and Open.
  std::optional<MessageKey> refusal;
  std::int32_t micro_step = 0;
  std::int32_t current_line = 0;
  bool step_hold = false;
  // Slot texts are names of animations and units, which live as long as the program.
  std::array<std::string_view, kAnimSlots> anim_slots{};
  AnimationId animation = AnimationId::none;  // the one slot 0 names
  // The last line of the address column with each address text, for jump targets.
  std::map<std::string, int, std::less<>> address_rows;
  bool registers_locked = false;
  std::string jump_disp_text;
  std::int32_t jump_next_address = 0;
  // The language of every text the core makes.
  Language language = Language::el;

  // The program was edited since the last New, Open or Save.
  bool modified = false;

  // A field that a handler wants the keyboard focus back in; the front end takes it.
  std::optional<FieldId> focus_request;
  // Undo and redo of the program editor's text.
  EditorHistory editor_history;
  // The program editor wants the keyboard focus (New); the front end takes it.
  bool memo1_focus_request = false;

  EditField& field(FieldId id) { return fields[static_cast<std::size_t>(id)]; }
  const EditField& field(FieldId id) const { return fields[static_cast<std::size_t>(id)]; }
  const std::string& text(FieldId id) const { return field(id).text; }

  // Replaces a field's text and runs its change handler, as the toolkit does for
  // every change, the engine's included. Always write fields through here.
  void set(FieldId id, std::string_view text);

  Picture& picture(PictureId id) { return pictures[static_cast<std::size_t>(id)]; }
  const Picture& picture(PictureId id) const { return pictures[static_cast<std::size_t>(id)]; }

  bool operator==(const TForm1&) const = default;
};

// Sets the start-up texts, timers and read-only states.
void set_start_up_state(TForm1& form);

// Indexes the address column: call after every change of Memo2's lines.
void index_addresses(TForm1& form);

// Registers, latches, timers and the sequencer back to the start of a program.
void machine_reset(TForm1& form);

// Speed control moved to `position` (200 to 2000 ms a step).
void set_animation_speed(TForm1& form, int position);

// The step duration in seconds as the general floating-point format writes it.
std::string seconds_text(int position_ms);

}  // namespace emu
