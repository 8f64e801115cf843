/*
 * Maps the text of column 6 to an operation; only an exact "SBB", "CMP" or "ADC" chooses anything
 * but the default.
 */
#include "engine/arithmetic_ops.h"

namespace emu {

SubtractOp subtract_op(std::string_view mnemonic) {
  if (mnemonic == "SBB") return SubtractOp::sbb;
  if (mnemonic == "CMP") return SubtractOp::cmp;
  return SubtractOp::sub;
}

AddOp add_op(std::string_view mnemonic) { return mnemonic == "ADC" ? AddOp::adc : AddOp::add; }

}  // namespace emu
