/*
 * Holds the Greek and English text of each message in one table, ordered by key. A compile-time
 * check ties each row's position to its key, so message_text fetches a text by indexing, not by
 * searching. Texts carry numbered placeholders such as {0}, which fill_placeholders replaces with
 * strings the caller passes; format_message chains the lookup and the filling. language_code and
 * language_from_code convert between a Language value and its two-letter code.
 */
#include "machine/messages.h"

namespace emu {

namespace {

using K = MessageKey;

// clang-format off
constexpr Message kMessages[] = {
    {K::phase_fetch,   "ανάκληση",  "fetch"},
    {K::phase_address, "διεύθυνση", "address"},
    {K::phase_execute, "εκτέλεση",  "execute"},

    // ---- Steps of fetching the instruction ----
    {K::step_opcode_address,
     "Η διεύθυνση της επόμενης εντολής ({0}) πηγαίνει από τον IP στον MAR.",
     "The address of the next instruction ({0}) goes from IP to MAR."},
    {K::step_byte_address,
     "Η διεύθυνση του επόμενου byte της εντολής ({0}) πηγαίνει από τον IP στον MAR.",
     "The address of the instruction's next byte ({0}) goes from IP to MAR."},
    {K::step_fetch_address_bus,
     "Ο MAR βάζει τη διεύθυνση {0} στον δίαυλο διευθύνσεων.",
     "MAR puts the address {0} on the address bus."},
    {K::step_ip_increment,
     "Ο IP αυξάνεται κατά 1 ({0}) και δείχνει το επόμενο byte.",
     "IP goes up by 1 ({0}) and points to the next byte."},
    {K::step_fetch_byte,
     "Η μνήμη δίνει στον δίαυλο δεδομένων το byte {0} της εντολής, από τη διεύθυνση {1}.",
     "Memory puts the instruction byte {0} from address {1} on the data bus."},
    {K::step_no_addressing_byte,
     "Η σύντομη μορφή με τον {0} δεν έχει byte διευθυνσιοδότησης: ακολουθεί η διεύθυνση.",
     "The short form with {0} has no addressing byte: the address comes next."},
    {K::step_fetch_mdr,
     "Το byte {0} περνά από τον δίαυλο δεδομένων στον MDR.",
     "The byte {0} goes from the data bus into MDR."},
    {K::step_opcode_to_ir1,
     "Ο κωδικός λειτουργίας {0} μπαίνει στον IR1 και αποκωδικοποιείται.",
     "The opcode {0} goes into IR1 and is decoded."},
    {K::step_modrm_to_ir2,
     "Το byte διευθυνσιοδότησης {0} μπαίνει στον IR2: λέει ποιοι είναι οι τελεστέοι.",
     "The addressing byte {0} goes into IR2: it names the operands."},
    {K::step_address_byte,
     "Το byte {0} της διεύθυνσης μπαίνει στον ADR ({1}).",
     "The address byte {0} goes into ADR ({1})."},
    {K::step_immediate_byte,
     "Το byte {0} της άμεσης τιμής μπαίνει στον SCR.",
     "The immediate byte {0} goes into SCR."},
    {K::step_condition_false,
     "Η συνθήκη δεν ισχύει: ο IP αυξάνεται κατά 1 ({0}) και δεν γίνεται άλμα.",
     "The condition does not hold: IP goes up by 1 ({0}) and no jump is made."},
    {K::step_jump_taken,
     "Γίνεται άλμα: ο IP παίρνει τη διεύθυνση προορισμού {0}.",
     "The jump is taken: IP gets the target address {0}."},

    // ---- Steps of forming an operand's address ----
    {K::step_mar_from_adr,
     "Η διεύθυνση του τελεστέου ({0}) πηγαίνει από τον ADR στον MAR.",
     "The operand's address ({0}) goes from ADR to MAR."},
    {K::step_alu_from_adr,
     "Η διεύθυνση {0} πηγαίνει από τον ADR στην ALU, για να προστεθεί η βάση.",
     "The address {0} goes from ADR into the ALU, to have the base added."},
    {K::step_alu_from_base,
     "Ο καταχωρητής βάσης {0} ({1}) πηγαίνει στην ALU.",
     "The base register {0} ({1}) goes into the ALU."},
    {K::step_address_add,
     "Η ALU προσθέτει {0} + {1} = {2}: η ενεργός διεύθυνση.",
     "The ALU adds {0} + {1} = {2}: the effective address."},
    {K::step_ear_from_alu,
     "Η ενεργός διεύθυνση {0} πηγαίνει από την ALU στον EAR.",
     "The effective address {0} goes from the ALU into EAR."},
    {K::step_mar_from_ear,
     "Η διεύθυνση {0} πηγαίνει από τον EAR στον MAR.",
     "The address {0} goes from EAR to MAR."},
    {K::step_ear_increment,
     "Ο EAR αυξάνεται κατά 1 ({0}): η διεύθυνση του δεύτερου byte.",
     "EAR goes up by 1 ({0}): the address of the second byte."},
    {K::step_adr_increment,
     "Ο ADR αυξάνεται κατά 1 ({0}): η διεύθυνση του δεύτερου byte.",
     "ADR goes up by 1 ({0}): the address of the second byte."},
    {K::step_adr_again,
     "Ο ADR παίρνει ξανά τη διεύθυνση του τελεστέου ({0}), για την εγγραφή.",
     "ADR gets the operand's address ({0}) again, for the write."},

    // ---- Steps of executing it ----
    {K::step_memory_address_bus,
     "Ο MAR βάζει τη διεύθυνση {0} του τελεστέου στον δίαυλο διευθύνσεων.",
     "MAR puts the operand's address {0} on the address bus."},
    {K::step_memory_read,
     "Η μνήμη δίνει στον δίαυλο δεδομένων το byte {0} της διεύθυνσης {1}.",
     "Memory puts the byte {0} from address {1} on the data bus."},
    {K::step_memory_mdr,
     "Το byte {0} του τελεστέου περνά από τον δίαυλο δεδομένων στον MDR.",
     "The operand byte {0} goes from the data bus into MDR."},
    {K::step_data_to_scr,
     "Το byte {0} πηγαίνει από τον MDR στον SCR, μέχρι να έρθει και το άλλο byte.",
     "The byte {0} goes from MDR into SCR, to wait for the other byte."},
    {K::step_memory_write,
     "Το byte {0} του MDR γράφεται μέσω του διαύλου δεδομένων στη διεύθυνση {1}.",
     "The byte {0} in MDR is written over the data bus to address {1}."},
    {K::step_mdr_from_scr,
     "Το byte {0} πηγαίνει από τον SCR στον MDR, για να γραφτεί στη μνήμη.",
     "The byte {0} goes from SCR into MDR, to be written to memory."},
    {K::step_mdr_from_register,
     "Το byte {1} του {0} πηγαίνει στον MDR, για να γραφτεί στη μνήμη.",
     "The byte {1} of {0} goes into MDR, to be written to memory."},
    {K::step_mdr_from_alu,
     "Το byte {0} του αποτελέσματος πηγαίνει από την ALU στον MDR.",
     "The result byte {0} goes from the ALU into MDR."},
    {K::step_register_from_mdr,
     "Ο {0} παίρνει την τιμή {1} από τον MDR.",
     "{0} gets the value {1} from MDR."},
    {K::step_register_from_scr,
     "Ο {0} παίρνει την τιμή {1} από τον SCR.",
     "{0} gets the value {1} from SCR."},
    {K::step_register_from_register,
     "Ο {0} παίρνει την τιμή {2} του {1}.",
     "{0} gets the value {2} of {1}."},
    {K::step_register_from_alu,
     "Ο {0} παίρνει το αποτέλεσμα {1} από την ALU.",
     "{0} gets the result {1} from the ALU."},
    {K::step_alu_from_register,
     "Ο {0} ({1}) πηγαίνει στην ALU.",
     "{0} ({1}) goes into the ALU."},
    {K::step_alu_from_register_and_one,
     "Ο {0} ({1}) και η σταθερά 1 πηγαίνουν στην ALU.",
     "{0} ({1}) and the constant 1 go into the ALU."},
    {K::step_alu_from_mdr,
     "Η τιμή {0} πηγαίνει από τον MDR στην ALU.",
     "The value {0} goes from MDR into the ALU."},
    {K::step_alu_from_scr,
     "Η τιμή {0} πηγαίνει από τον SCR στην ALU.",
     "The value {0} goes from SCR into the ALU."},
    {K::step_alu_add,
     "Η ALU προσθέτει {0} + {1} = {2} και ενημερώνει τις σημαίες: C={3} Z={4} S={5} O={6} A={7} P={8}.",
     "The ALU adds {0} + {1} = {2} and sets the flags: C={3} Z={4} S={5} O={6} A={7} P={8}."},
    {K::step_alu_subtract,
     "Η ALU αφαιρεί {0} − {1} = {2} και ενημερώνει τις σημαίες: C={3} Z={4} S={5} O={6} A={7} P={8}.",
     "The ALU subtracts {0} − {1} = {2} and sets the flags: C={3} Z={4} S={5} O={6} A={7} P={8}."},
    {K::step_carry_flag,
     "Η {1} αλλάζει μόνο το κρατούμενο: C={0}.",
     "{1} changes only the carry: C={0}."},
    {K::step_condition_true,
     "Η συνθήκη ισχύει: ο IP παίρνει ήδη τη διεύθυνση προορισμού {0}· το byte της μετατόπισης διαβάζεται στα επόμενα βήματα.",
     "The condition holds: IP already takes the target address {0}; the displacement byte is read in the next steps."},
    {K::step_jump_done,
     "Η μετατόπιση {0} περνά στον MDR και το άλμα ολοκληρώνεται: η επόμενη εντολή είναι στη διεύθυνση {1}.",
     "The displacement {0} goes into MDR and the jump is complete: the next instruction is at address {1}."},
    {K::step_register_from_alu_low,
     "Ο {0} παίρνει το χαμηλό byte {1} του αποτελέσματος από την ALU.",
     "{0} takes the low byte {1} of the result from the ALU."},
    {K::step_alu_logic,
     "Η ALU υπολογίζει {0} {8} {1} = {2} και ενημερώνει τις σημαίες: C={3} Z={4} S={5} O={6} P={7}· η A μένει ως έχει.",
     "The ALU works out {0} {8} {1} = {2} and sets the flags: C={3} Z={4} S={5} O={6} P={7}; A stays as it was."},
    {K::step_alu_invert,
     "Η ALU αντιστρέφει κάθε bit: ¬{0} = {1}· οι σημαίες δεν αλλάζουν.",
     "The ALU flips every bit: ¬{0} = {1}; the flags do not change."},
    {K::step_alu_negate,
     "Η ALU αφαιρεί 0 − {0} = {1} και ενημερώνει τις σημαίες: C={2} Z={3} S={4} O={5} A={6} P={7}.",
     "The ALU subtracts 0 − {0} = {1} and sets the flags: C={2} Z={3} S={4} O={5} A={6} P={7}."},
    {K::step_alu_shift_count,
     "Η ALU παίρνει το πλήθος των bit από το {0}: {1}· με 0 η εντολή τελειώνει χωρίς καμία αλλαγή.",
     "The ALU takes the number of bits from {0}: {1}; with 0 the instruction ends and nothing changes."},
    {K::step_alu_shift,
     "Η ALU κάνει {0} κατά ένα bit: {1}· μένουν {2} bit. Σημαίες: C={3} Z={4} S={5} O={6} P={7}.",
     "The ALU does {0} by one bit: {1}; {2} bits are left. Flags: C={3} Z={4} S={5} O={6} P={7}."},
    {K::step_alu_from_accumulator,
     "Ο {0} ({1}) πηγαίνει στην πρώτη είσοδο της ALU.",
     "{0} ({1}) goes to the ALU's first input."},
    {K::step_alu_multiply,
     "Η ALU πολλαπλασιάζει {0} × {1} = {2} και ενημερώνει τις σημαίες: C={3} O={4}.",
     "The ALU multiplies {0} × {1} = {2} and sets the flags: C={3} O={4}."},
    {K::step_alu_divide,
     "Η ALU διαιρεί {0} ÷ {1}: πηλίκο {2}, υπόλοιπο {3}· οι σημαίες δεν αλλάζουν.",
     "The ALU divides {0} ÷ {1}: quotient {2}, remainder {3}; the flags do not change."},
    {K::step_accumulator_from_alu,
     "Ο {0} παίρνει το αποτέλεσμα {1} από την ALU.",
     "{0} takes the result {1} from the ALU."},

    // ---- The running instruction ----
    {K::says_mov,     "{0}: φέρνει {1} {2}",                      "{0}: copies {2} into {1}"},
    {K::says_add,     "{0}: προσθέτει {1} {2}",                   "{0}: adds {2} to {1}"},
    {K::says_adc,     "{0}: προσθέτει {1} {2} και το κρατούμενο", "{0}: adds {2} and the carry to {1}"},
    {K::says_sub,     "{0}: αφαιρεί {2} {1}",                     "{0}: subtracts {2} from {1}"},
    {K::says_sbb,     "{0}: αφαιρεί {2} και το δανεικό {1}",      "{0}: subtracts {2} and the borrow from {1}"},
    {K::says_cmp,     "{0}: συγκρίνει {1} με {2}· αλλάζουν μόνο οι σημαίες",
                      "{0}: compares {1} with {2}; only the flags change"},
    {K::says_inc,     "{0}: αυξάνει {1} κατά 1",                  "{0}: adds 1 to {1}"},
    {K::says_dec,     "{0}: μειώνει {1} κατά 1",                  "{0}: subtracts 1 from {1}"},
    {K::says_jmp,     "{0}: συνεχίζει από τη διεύθυνση {1}",      "{0}: goes on from address {1}"},
    {K::says_jump_if, "{0}: συνεχίζει από τη διεύθυνση {1} αν {2}, αλλιώς από την επόμενη εντολή",
                      "{0}: goes on from address {1} if {2}, else from the next instruction"},
    {K::says_clc,     "{0}: μηδενίζει το κρατούμενο (C=0)",       "{0}: clears the carry (C=0)"},
    {K::says_stc,     "{0}: θέτει το κρατούμενο (C=1)",           "{0}: sets the carry (C=1)"},
    {K::says_cmc,     "{0}: αντιστρέφει το κρατούμενο",           "{0}: flips the carry"},
    {K::says_and,     "{0}: κάνει {1} AND {2}, bit προς bit",       "{0}: ANDs {2} into {1}, bit by bit"},
    {K::says_or,      "{0}: κάνει {1} OR {2}, bit προς bit",        "{0}: ORs {2} into {1}, bit by bit"},
    {K::says_xor,     "{0}: κάνει {1} XOR {2}, bit προς bit",       "{0}: XORs {2} into {1}, bit by bit"},
    {K::says_test,    "{0}: ελέγχει {1} AND {2}· αλλάζουν μόνο οι σημαίες",
                      "{0}: tests {1} AND {2}; only the flags change"},
    {K::says_not,     "{0}: αντιστρέφει κάθε bit {1}",               "{0}: flips every bit of {1}"},
    {K::says_neg,     "{0}: αλλάζει το πρόσημο {1} (0 − {1})",       "{0}: changes the sign of {1} (0 − {1})"},
    {K::says_shift,   "{0}: {3} {1} κατά {2} bit",                   "{0}: {3} {1} by {2} bits"},
    {K::says_mul,     "{0}: πολλαπλασιάζει τον {2} με {1} (χωρίς πρόσημο)",
                      "{0}: multiplies {2} by {1} (unsigned)"},
    {K::says_div,     "{0}: διαιρεί τον {2} με {1} (χωρίς πρόσημο)",
                      "{0}: divides {2} by {1} (unsigned)"},
    {K::shift_shl,    "ολισθαίνει αριστερά",                          "shifts left"},
    {K::shift_shr,    "ολισθαίνει δεξιά",                             "shifts right"},
    {K::shift_sar,    "ολισθαίνει δεξιά κρατώντας το πρόσημο",        "shifts right keeping the sign"},
    {K::shift_rol,    "περιστρέφει αριστερά",                         "rotates left"},
    {K::shift_ror,    "περιστρέφει δεξιά",                            "rotates right"},
    {K::shift_rcl,    "περιστρέφει αριστερά μέσω του κρατουμένου",    "rotates left through the carry"},
    {K::shift_rcr,    "περιστρέφει δεξιά μέσω του κρατουμένου",       "rotates right through the carry"},

    {K::operand_register,      "τον {0}",                     "{0}"},
    {K::operand_register_to,   "στον {0}",                    "{0}"},
    {K::operand_register_from, "από τον {0}",                 "{0}"},
    {K::operand_byte,          "το byte της διεύθυνσης {0}",  "the byte at address {0}"},
    {K::operand_byte_to,       "στο byte της διεύθυνσης {0}", "the byte at address {0}"},
    {K::operand_byte_from,     "από το byte της διεύθυνσης {0}", "the byte at address {0}"},
    {K::operand_word,          "τη λέξη της διεύθυνσης {0}",  "the word at address {0}"},
    {K::operand_word_to,       "στη λέξη της διεύθυνσης {0}", "the word at address {0}"},
    {K::operand_word_from,     "από τη λέξη της διεύθυνσης {0}", "the word at address {0}"},
    {K::operand_value,         "το {0}",                       "the value {0}"},

    {K::condition_je,  "Z=1",         "Z=1"},
    {K::condition_jne, "Z=0",         "Z=0"},
    {K::condition_jb,  "C=1",         "C=1"},
    {K::condition_ja,  "C=0 και Z=0", "C=0 and Z=0"},
    {K::condition_js,  "S=1",         "S=1"},
    {K::condition_jns, "S=0",         "S=0"},
    {K::condition_jl,  "O≠S",         "O≠S"},
    {K::condition_jg,  "Z=0 και O=S", "Z=0 and O=S"},
    {K::status_program_ended, "Τέλος προγράμματος", "End of program"},
    {K::status_breakpoint, "Σημείο διακοπής: {0}", "Breakpoint: {0}"},
    {K::instruction_limit_reached, "Το πρόγραμμα σταμάτησε μετά από 1.000.000 εντολές.",
     "The program was stopped after 1,000,000 instructions."},
    {K::status_fast_run, "Γρήγορη εκτέλεση… (Esc: Διακοπή)", "Fast run… (Esc: Stop)"},
    {K::status_registers_locked,
     "Οι καταχωρητές είναι κλειδωμένοι: Εμφάνιση > \"Επαναπροσδιορισμός Καταχωρητών\" τους ξεκλειδώνει.",
     "The registers are locked: View > Unlock Registers unlocks them."},

    // ---- The machine-code column ----
    {K::code_opcode, "Κωδικός λειτουργίας: {0}", "Opcode: {0}"},
    {K::code_addressing,
     "Byte διευθυνσιοδότησης: {0} = mod {1}, reg {2}, r/m {3} ({4})",
     "ModR/M byte: {0} = mod {1}, reg {2}, r/m {3} ({4})"},
    {K::code_displacement, "Μετατόπιση: {0}", "Displacement: {0}"},
    {K::code_immediate, "Άμεση τιμή: {0}", "Immediate value: {0}"},
    {K::code_rm_register, "r/m είναι καταχωρητής", "r/m is a register"},
    {K::code_direct_address, "άμεση διεύθυνση 16 bit", "16-bit direct address"},
    {K::code_base_displacement, "βάση συν μετατόπιση 16 bit", "base plus 16-bit displacement"},
    {K::code_base_only, "βάση χωρίς μετατόπιση", "base, no displacement"},

    // ---- Alerts ----
    {K::alert_title, "Προσοχή!", "Warning!"},
    {K::syntax_alert,
     "Η σύνταξη της εντολής είναι λάθος.",
     "This instruction has a syntax error."},
    {K::wrong_address_alert, "Λάθος διεύθυνση.", "Invalid address."},
    {K::wrong_hex_alert, "Λάθος δεκαεξαδικός αριθμός.", "Invalid hexadecimal number."},

    // ---- Why a line was refused ----
    {K::refusal_unknown_instruction, "Άγνωστη εντολή.", "Unknown instruction."},
    {K::refusal_operand_count, "Λάθος πλήθος τελεστέων.", "Wrong number of operands."},
    {K::refusal_sizes_differ,
     "Οι τελεστέοι έχουν διαφορετικό μέγεθος.",
     "The operands differ in size."},
    {K::refusal_bad_operand,
     "Εδώ δεν επιτρέπεται αυτός ο καταχωρητής, η διεύθυνση ή ο αριθμός.",
     "Not a register, address or number allowed here."},
    {K::refusal_number_too_large, "Ο αριθμός είναι πολύ μεγάλος.", "The number is too large."},
    {K::refusal_address_too_large,
     "Η διεύθυνση είναι πολύ μεγάλη.",
     "The address is too large."},
    {K::refusal_out_of_reach,
     "Ο προορισμός του άλματος είναι εκτός εμβέλειας.",
     "The jump target is out of reach."},
    {K::refusal_segment_register,
     "Οι καταχωρητές τμήματος δεν υποστηρίζονται.",
     "Segment registers are not supported."},
    {K::refusal_label_defined,
     "Η ετικέτα έχει ήδη οριστεί.",
     "The label is already defined."},
    {K::refusal_bad_label,
     "Μη έγκυρο όνομα ετικέτας.",
     "Not a valid label name."},
    {K::refusal_too_many_values,
     "Πάρα πολλές τιμές: έως 16 σε μια γραμμή.",
     "Too many values: at most 16 a line."},
    {K::refusal_line_limit,
     "Το πρόγραμμα έφτασε το όριο των γραμμών.",
     "The program has reached the line limit."},
    {K::refusal_address_used,
     "Η διεύθυνση χρησιμοποιείται ήδη.",
     "The address is already used."},
    {K::status_refused_line, "Γραμμή {0}: {1}", "Line {0}: {1}"},
    {K::label_undefined_error,
     "Γραμμή {0}: η ετικέτα {1} δεν ορίζεται σε καμία γραμμή.",
     "Line {0}: no line defines the label {1}."},
    {K::label_out_of_reach_error,
     "Γραμμή {0}: η ετικέτα {1} είναι εκτός εμβέλειας του άλματος.",
     "Line {0}: the label {1} is out of the jump's reach."},
    {K::divide_error, "Διαίρεση με το μηδέν ή υπερχείλιση", "Division by zero or overflow"},
    {K::paste_too_large,
     "Το κείμενο είναι πολύ μεγάλο για επικόλληση.",
     "The text is too large to paste."},
    {K::paste_lines_dropped,
     "Το πρόγραμμα έφτασε το όριο των γραμμών: {0} γραμμές δεν επικολλήθηκαν.",
     "The program reached the line limit: {0} lines were not pasted."},

    // ---- Help: what a line may hold besides an instruction ----
    {K::help_syntax_title, "Ετικέτες, σχόλια και δεδομένα", "Labels, comments and data"},
    {K::help_labels,
     "ΟΝΟΜΑ: στην αρχή μιας γραμμής ονομάζει τη διεύθυνσή της (1 έως 16 λατινικά γράμματα, "
     "ψηφία και _, με γράμμα πρώτα· όχι καταχωρητής, εντολή ή δεκαεξαδικός αριθμός). Το όνομα "
     "μπαίνει όπου μπαίνει ο προορισμός ενός άλματος ή η διεύθυνση ενός τελεστέου μνήμης: "
     "JNE ΞΑΝΑ, MOV AL,[ΠΙΝΑΚΑΣ+BX]. Πεζά και κεφαλαία είναι το ίδιο.",
     "NAME: at the start of a line names its address (1 to 16 Latin letters, digits and _, "
     "a letter first; not a register, an instruction or a hex number). The name stands where "
     "a jump's target or a memory operand's address stands: JNE AGAIN, MOV AL,[TABLE+BX]. "
     "Case does not matter."},
    {K::help_comments,
     "; αρχίζει ένα σχόλιο ως το τέλος της γραμμής· μένει όπως γράφτηκε.",
     "; starts a comment that runs to the end of the line; it is kept as typed."},
    {K::help_directives,
     "ORG ADDR: η επόμενη γραμμή στη διεύθυνση ADDR. DB b,b,...: bytes (1 ή 2 ψηφία). "
     "DW w,w,...: λέξεις (1 έως 4 ψηφία, πρώτα το χαμηλό byte). Έως 16 τιμές σε μια γραμμή· "
     "μπαίνουν στη μνήμη με το Enter, το Άνοιγμα, την Επαναφόρτωση και την Επαναφορά δεδομένων.",
     "ORG ADDR: the next line at address ADDR. DB b,b,...: bytes (1 or 2 digits). "
     "DW w,w,...: words (1 to 4 digits, low byte first). At most 16 values a line; they go "
     "into memory on Enter, Open, Reload and Reset data."},
    {K::help_example_title, "Παράδειγμα", "Example"},

    // ---- Program files ----
    {K::file_unreadable,
     "Το αρχείο {0} δεν μπορεί να διαβαστεί.",
     "The file {0} cannot be read."},
    {K::file_too_large,
     "Το αρχείο {0} είναι πολύ μεγάλο για πρόγραμμα.",
     "The file {0} is too large to be a program."},
    {K::file_not_text,
     "Το αρχείο {0} δεν είναι αρχείο κειμένου.",
     "The file {0} is not a text file."},
    {K::program_too_long,
     "Το πρόγραμμα έχει περισσότερες από {0} γραμμές. Φορτώθηκαν οι πρώτες {0}.",
     "The program has more than {0} lines. Only the first {0} were loaded."},
    {K::file_not_saved,
     "Το αρχείο {0} δεν μπορεί να αποθηκευτεί.",
     "The file {0} could not be saved."},
    {K::program_too_large_to_save,
     "Το πρόγραμμα είναι πολύ μεγάλο για να αποθηκευτεί.",
     "The program is too large to save."},

    // ---- Exercises ----
    {K::exercise_bad_line,
     "Η άσκηση {0} έχει λάθος στη γραμμή {1}: {2}",
     "The exercise {0} has an error on line {1}: {2}"},
    {K::no_exercise_open, "Δεν έχει ανοιχτεί άσκηση.", "No exercise is open."},
    {K::check_passed, "{0}: σωστό", "{0}: passed"},
    {K::check_failed, "{0}: λάθος: {1}", "{0}: failed: {1}"},

    // ---- Predict mode ----
    {K::prediction_question, "Ποια μεταφορά γίνεται τώρα;", "Which transfer comes next?"},
    {K::prediction_value_question,
     "Ποια τιμή θα έχει το {0} μετά την εντολή;",
     "What value will {0} hold after the instruction?"},
    {K::prediction_right, "Σωστά!", "Right!"},
    {K::prediction_wrong, "Λάθος: σωστό ήταν το {0}", "Wrong: the answer was {0}"},
    {K::score, "σωστές {0} από {1}", "{0} right of {1}"},
    {K::trace_earlier_calls_left_out,
     "Το ίχνος αρχίζει από την κλήση {1}: οι {0} παλαιότερες κλήσεις δεν κρατήθηκαν.",
     "The trace starts at call {1}: the {0} earlier calls were not kept."},

    // ---- The stack, procedures and loops ----
    {K::step_alu_from_stack_pointer,
     "Ο SP ({0}) και η σταθερά 2 πηγαίνουν στην ALU.",
     "SP ({0}) and the constant 2 go into the ALU."},
    {K::step_stack_pointer_down,
     "Η ALU αφαιρεί {0} − 2 = {1}: η νέα κορυφή της στοίβας· οι σημαίες δεν αλλάζουν.",
     "The ALU subtracts {0} − 2 = {1}: the new top of the stack; the flags do not change."},
    {K::step_stack_pointer_up,
     "Η ALU προσθέτει {0} + 2 = {1}: η λέξη φεύγει από τη στοίβα· οι σημαίες δεν αλλάζουν.",
     "The ALU adds {0} + 2 = {1}: the word leaves the stack; the flags do not change."},
    {K::step_stack_pointer_from_alu,
     "Ο SP παίρνει την τιμή {0} από την ALU.",
     "SP gets the value {0} from the ALU."},
    {K::step_ear_from_stack_pointer,
     "Η κορυφή της στοίβας ({0}) πηγαίνει από τον SP, μέσω της ALU, στον EAR.",
     "The top of the stack ({0}) goes from SP, through the ALU, into EAR."},
    {K::step_mdr_from_pushed,
     "Το byte {1} του {0} πηγαίνει στον MDR, για να γραφτεί στη στοίβα.",
     "The byte {1} of {0} goes into MDR, to be written to the stack."},
    {K::step_flags_from_scr,
     "Ο καταχωρητής σημαιών παίρνει τη λέξη του SCR: O={0} D={1} I={2} T={3} S={4} Z={5} A={6} P={7} C={8}.",
     "The flag register takes the word in SCR: O={0} D={1} I={2} T={3} S={4} Z={5} A={6} P={7} C={8}."},
    {K::step_ip_from_scr,
     "Ο IP παίρνει τη διεύθυνση επιστροφής {0} από τον SCR.",
     "IP takes the return address {0} from SCR."},
    {K::step_alu_from_count,
     "Ο CX ({0}) και η σταθερά 1 πηγαίνουν στην ALU.",
     "CX ({0}) and the constant 1 go into the ALU."},
    {K::step_count_down,
     "Η ALU αφαιρεί {0} − 1 = {1}· οι σημαίες δεν αλλάζουν.",
     "The ALU subtracts {0} − 1 = {1}; the flags do not change."},
    {K::step_count_from_alu,
     "Ο CX παίρνει την τιμή {0} από την ALU.",
     "CX gets the value {0} from the ALU."},

    {K::says_nop,     "{0}: δεν κάνει τίποτα",                    "{0}: does nothing"},
    {K::says_push,    "{0}: βάζει {1} στη στοίβα",                "{0}: pushes {1} on the stack"},
    {K::says_pop,     "{0}: βγάζει τη λέξη της κορυφής της στοίβας {1}",
                      "{0}: pops the word at the top of the stack into {1}"},
    {K::says_pushf,   "{0}: βάζει τον καταχωρητή σημαιών στη στοίβα",
                      "{0}: pushes the flag register on the stack"},
    {K::says_popf,    "{0}: βγάζει τη λέξη της κορυφής της στοίβας στον καταχωρητή σημαιών",
                      "{0}: pops the word at the top of the stack into the flag register"},
    {K::says_call,    "{0}: βάζει στη στοίβα τη διεύθυνση της επόμενης εντολής και συνεχίζει από τη διεύθυνση {1}",
                      "{0}: pushes the next instruction's address and goes on from address {1}"},
    {K::says_ret,     "{0}: βγάζει από τη στοίβα τη διεύθυνση επιστροφής και συνεχίζει από εκεί",
                      "{0}: pops the return address and goes on from there"},
    {K::says_loop_if, "{0}: μειώνει τον CX κατά 1 και συνεχίζει από τη διεύθυνση {1} αν {2}, αλλιώς από την επόμενη εντολή",
                      "{0}: subtracts 1 from CX and goes on from address {1} if {2}, else from the next instruction"},

    {K::condition_jo,     "O=1",                 "O=1"},
    {K::condition_jno,    "O=0",                 "O=0"},
    {K::condition_jae,    "C=0",                 "C=0"},
    {K::condition_jbe,    "C=1 ή Z=1",           "C=1 or Z=1"},
    {K::condition_jp,     "P=1",                 "P=1"},
    {K::condition_jnp,    "P=0",                 "P=0"},
    {K::condition_jge,    "O=S",                 "O=S"},
    {K::condition_jle,    "Z=1 ή O≠S",           "Z=1 or O≠S"},
    {K::condition_loop,   "CX≠0",                "CX≠0"},
    {K::condition_loope,  "CX≠0 και Z=1",        "CX≠0 and Z=1"},
    {K::condition_loopne, "CX≠0 και Z=0",        "CX≠0 and Z=0"},
    {K::condition_jcxz,   "CX=0",                "CX=0"},
};
// clang-format on

constexpr bool in_key_order() {
  // i counts the table positions 0, 1, 2 and so on, in step with the range-for below.
  std::size_t i = 0;
  // A row whose key differs from its position fails the check. That happens with a key listed
  // twice, a row moved, or a key added to MessageKey without a row at the same place in the table.
  // The loop runs while compiling, since the function is constexpr and its result feeds a
  // static_assert.
  for (const Message& m : kMessages)
    if (static_cast<std::size_t>(m.key) != i++) return false;
  // Reached only when row i carries key i for every row of the table.
  return true;
}
// Because a mismatch stops the build, message_text can index the table by the key's number. Here
// phase_address, the second row, must have the value 1, and kMessages[1] is its row. Adding a key
// therefore means adding its row at the matching place in the table, or the build fails here.
static_assert(in_key_order(), "the table lists every key once, in the order of MessageKey");

}  // namespace

// Any value other than en yields "el", so Greek is what every other Language value maps to.
// language_from_code turns either returned code back into the same value.
std::string_view language_code(Language language) { return language == Language::en ? "en" : "el"; }

// Compares the whole code exactly and with case, so "EN" or "el-GR" yield no language.
std::optional<Language> language_from_code(std::string_view code) {
  if (code == "el") return Language::el;
  if (code == "en") return Language::en;
  // Callers get nullopt for any other code and decide themselves what language to fall back to.
  return std::nullopt;
}

// Exposes the whole table, both languages of every row, in key order; the span refers to the
// static array itself.
std::span<const Message> messages() { return kMessages; }

// Picks the row directly by position and returns a view of one of its two texts. The views point
// into string literals, so they stay valid for the whole run.
std::string_view message_text(MessageKey key, Language language) {
  // Indexing by the key's number is what the static_assert above makes correct: for each key below
  // the table's length, the row at that position is the key's own row.
  const Message& m = kMessages[static_cast<std::size_t>(key)];
  // Language::en selects the English text; every other value selects the Greek one, matching
  // language_code.
  return language == Language::en ? m.en : m.el;
}

// Builds a new string from text, replacing each {d} with args[d] for a single digit d. Only {0} to
// {9} are recognised, and the argument strings are copied in as they are. If an argument itself
// holds "{0}", it stays literal, because the scan reads only text, never out.
std::string fill_placeholders(std::string_view text, std::span<const std::string> args) {
  std::string out;
  // The extra 16 is only a starting capacity; appending past it grows the string as usual.
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A placeholder needs exactly three characters: '{', one digit, '}'. The check i + 2 <
    // text.size() keeps the closing brace inside text. For "C={3}" at i = 2, text[3] is '3' and
    // text[4] is '}', so it matches. For "{10}", text[i + 2] is '0', not '}', so the brace is
    // copied as a plain character.
    if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' &&
        text[i + 2] == '}') {
      // The digit character becomes the index: '3' minus '0' gives 3.
      const auto n = static_cast<std::size_t>(text[i + 1] - '0');
      if (n < args.size()) out += args[n];
      // Together with the loop's ++i, this moves past all three characters of the placeholder.
      i += 2;
    } else {
      // Everything outside a placeholder is copied one char at a time, including braces that do
      // not form one. Multi-byte UTF-8 text, such as the Greek texts and signs like '−' and '≠',
      // passes through unchanged byte by byte.
      out += text[i];
    }
  }
  return out;
}

// Looks the key up in the chosen language and fills its placeholders in one call. For
// step_ip_increment in English with {"0101"}, it returns "IP goes up by 1 (0101) and points to the
// next byte."
std::string format_message(MessageKey key, Language language, std::span<const std::string> args) {
  return fill_placeholders(message_text(key, language), args);
}

// Lets callers write the arguments inline, as format_message(key, language, {"12", text}), without
// building a container first.
std::string format_message(MessageKey key, Language language,
                           std::initializer_list<std::string> args) {
  // An initializer_list keeps its elements in one contiguous array that lives until the full call
  // ends, so a span over begin() and size() stays valid for the nested call.
  return format_message(key, language, std::span<const std::string>(args.begin(), args.size()));
}

}  // namespace emu
