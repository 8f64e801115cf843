#pragma once
// The class tables each instruction family provides; class_registry.cpp puts them in
// the order of the class ids.

#include <array>

#include "engine/step_table.h"

namespace emu {

using NineClasses = std::array<ClassTable, 9>;  // index k-1 holds class _k

NineClasses mov_family_tables();                      // MOV_1 ... MOV_9 (mov_family.cpp)
NineClasses subtract_family_tables();                 // SUB_1 ... SUB_9 (arithmetic_families.cpp)
NineClasses add_family_tables();                      // ADD_1 ... ADD_9 (arithmetic_families.cpp)
ClassTable jump_table();                              // JMP1 and JMP2, one block (jumps.cpp)
std::array<ClassTable, 8> conditional_jump_tables();  // JE JNE JB JA JS JNS JL JG
ClassTable flag_instruction_table();                  // CLC, STC, CMC (flag_instructions.cpp)
std::array<ClassTable, 4> inc_dec_tables();           // INC_1 INC_2 DEC_1 DEC_2 (inc_dec.cpp)
std::array<ClassTable, 8> other_conditional_jump_tables();  // JO JNO JAE JBE JP JNP JGE JLE
ClassTable nop_table();                               // NOP (stack.cpp)
std::array<ClassTable, 6> stack_tables();             // PUSH_1 PUSH_2 POP_1 POP_2 PUSHF POPF
std::array<ClassTable, 2> procedure_tables();         // CALL RET (procedures.cpp)
std::array<ClassTable, 4> loop_tables();              // LOOP LOOPE LOOPNE JCXZ (loops.cpp)
NineClasses logic_family_tables();                    // AND_1 ... AND_9, also TEST (logic.cpp)
std::array<ClassTable, 6> not_neg_tables();           // NOT_1 ... NOT_3, NEG_1 ... NEG_3
std::array<ClassTable, 6> shift_tables();             // SHF_1 ... SHF_6 (shifts.cpp)
std::array<ClassTable, 6> mul_div_tables();           // MUL_1 ... MUL_3, DIV_1 ... DIV_3

}  // namespace emu
