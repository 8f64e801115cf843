#pragma once
// The memory window's behaviour: its start address, its pages and the cells a person edits.

#include <string>

#include "machine/form3.h"
#include "machine/session_events.h"

namespace emu {

// Key codes the window reacts to.
inline constexpr char kKeyEnter = '\r';
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;

void set_start_up_state(TForm3& form);
void refresh_memory_window(TForm3& form);
void close_memory_window(TForm3& form);

// The window's keys; an alert and a written cell are told to `session`.
void confirm_start_address(TForm3& form, SessionEvents& session, char key);  // Enter
void page_memory_grid(TForm3& form, int key);                                // Page Down, Up
void write_changed_cells(TForm3& form, SessionEvents& session, char key);    // Enter

// The character-view text of one byte text ("41" gives "A").
std::string character_of(const std::string& byte_text);

}  // namespace emu
