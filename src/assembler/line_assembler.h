#pragma once
// The line assembler: what Enter in the program editor does to the program's rows.
//
// Enter classifies the whole caret line into its row of `instr_table` and keeps the editor,
// the rows and the address column `Memo2` in step:
// - row r and line r of `Memo2` belong to line r of `Memo1`; an accepted Enter opens an
//   empty row below the caret row, for the empty line the editor then opens;
// - each address is 0100 plus the lengths of the valid lines above it, so every Enter
//   writes the whole address column again and refits the jumps below to their new
//   addresses: a JMP turns short or near, a conditional jump that falls out of reach loses
//   its class, keeps its text and is marked in `refused_lines` (no alert);
// - a refused caret line (no rule, a byte immediate that is too long, a conditional jump
//   out of reach, a line from 100 on) empties its row (the editor's Enter handler,
//   assemble_on_enter in emulator/program_editor.h, then shows the alert).

#include <cstdint>
#include <string_view>

#include "assembler/program_line.h"

namespace emu {

struct Machine;
struct TForm1;

// A line whose text was deleted holds no instruction any more: its row is emptied and the
// addresses below follow, so the machine never runs what the editor no longer shows.
void forget_line(Machine& machine, int line);

// Enter on the caret line without the alert: the line is classified into its row; when it
// is taken the editor shows its canonical text, a row opens below, the addresses follow
// and its data goes into memory. A refused line keeps its text and an empty row.
Verdict enter_caret_line(Machine& machine);

// Opens an empty row at `row` for a line the editor inserts there; rows below move down.
void open_program_row(Machine& machine, int row);

// Takes `text` as line `line` of the program, with the labels the other lines define and
// the address the rows above give it. Changes nothing.
AssembledLine take_line(const TForm1& f, int line, std::string_view text);

// The bytes of a DB or DW row go into memory at its address.
void write_line_data(Machine& machine, const InstrRow& row, std::int32_t address);

// Every data line's bytes into memory at its line's address (New, Open, Reload).
void write_program_data(Machine& machine);

// Writes the address column again from the rows, refitting the jumps, after the rows
// moved with their lines.
void realign_program(Machine& machine);

}  // namespace emu
